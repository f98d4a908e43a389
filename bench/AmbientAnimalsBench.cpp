// The cost of a headless frame of the house with 20 fish swimming in a tank and 10 animals
// wandering the garden, beside the same house without any ambient animals (its own tank and
// garden animals switched off), in alternating rounds of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HouseScene.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneObject.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int kFish = 20;
constexpr int kAnimals = 10;
constexpr int kWarmFrames = 100;
constexpr int kFrames = 500;  // 10 s of game time a round
constexpr int kRounds = 3;

json Ref(const std::string& id, const std::string& kind = "") { return {{"$ref", kind.empty() ? id : id + "/" + kind}}; }

// A tank of 20 fish over the living room floor, with 24 waypoints (4 x 3 x 2, 0.3 m apart) that
// all lead to one another, as the house's own tank is set up.
json Tank() {
    json points = json::array(), fish = json::array(), pointRefs = json::array(), fishRefs = json::array();
    std::vector<std::string> ids;
    for (int i = 0; i < 24; ++i) ids.push_back("bench-fish-point-" + std::to_string(i));
    for (int i = 0; i < 24; ++i) {
        json connecteds = json::array();
        for (const std::string& other : ids) {
            if (other != ids[i]) connecteds.push_back(Ref(other, "ConnectedPoint"));
        }
        points.push_back({{"id", ids[i]},
                          {"name", "Point"},
                          {"position", {0.3 * (i % 4), 0.3 * ((i / 4) % 3), 0.3 * (i / 12)}},
                          {"components", {{{"type", "ConnectedPoint"}, {"connecteds", connecteds}}}}});
        pointRefs.push_back(Ref(ids[i], "ConnectedPoint"));
    }
    for (int i = 0; i < kFish; ++i) {
        const std::string id = "bench-fish-" + std::to_string(i);
        fish.push_back({{"id", id},
                        {"name", "Fish"},
                        {"components",
                         {{{"type", "Fish"}, {"swimSpeed", 0.12}, {"rotateSwimSpeed", 0.04}, {"rotateSpeed", 3},
                           {"stopDistance", 0.05}}}},
                        {"children",
                         {{{"name", "Rig"},
                           {"components",
                            {{{"type", "Animator"}, {"controller", {{"$asset", "house/animals.json#fish"}}}}}},
                           {"children", {{{"name", "Figure"}, {"template", "models/fish.glb"}}}}}}}});
        fishRefs.push_back(Ref(id, "Fish"));
    }
    json children = points;
    for (const json& f : fish) children.push_back(f);
    return {{"id", "bench-tank"},
            {"name", "Bench tank"},
            {"position", {2.0, 1.0, 1.5}},
            {"components",
             {{{"type", "FishTank"}, {"fishs", fishRefs}, {"wanderPoints", pointRefs}, {"wanderCooldownMin", 1.5},
               {"wanderCooldownMax", 4.0}}}},
            {"children", children}};
}

// Ten hens and ducks in the garden, each walking a triangle of its own 2 m across.
json Animal(int i) {
    const std::string id = "bench-animal-" + std::to_string(i);
    const std::string model = i % 2 ? "duck" : "hen";
    const double x = -9.0 + 2.2 * (i % 5), z = 10.5 + 3.5 * (i / 5);
    const double spots[3][2] = {{x, z}, {x + 2.0, z + 0.4}, {x + 0.8, z + 2.0}};
    json children = json::array(), points = json::array();
    auto clip = [&](const char* name) {
        return json{{"clip", {{"$asset", "models/" + model + ".glb#clip/" + name}}}, {"fadeDuration", 0.2}};
    };
    children.push_back({{"id", id + "-body"},
                        {"name", "Model"},
                        {"position", {x, 0, z}},
                        {"children",
                         {{{"id", id + "-rig"},
                           {"name", "Rig"},
                           {"components", {{{"type", "ClipPlayer"}}}},
                           {"children", {{{"name", "Figure"}, {"template", "models/" + model + ".glb"}}}}}}}});
    for (int k = 0; k < 3; ++k) {
        const std::string pid = id + "-point-" + std::to_string(k);
        children.push_back({{"id", pid}, {"name", "Point"}, {"position", {spots[k][0], 0, spots[k][1]}}});
        points.push_back(Ref(pid));
    }
    return {{"id", id},
            {"name", "Animal"},
            {"components",
             {{{"type", "WanderingAnimal"}, {"clipPlayer", Ref(id + "-rig", "ClipPlayer")}, {"walkAnim", clip("walk")},
               {"idleAnim", clip("idle")}, {"model", Ref(id + "-body")}, {"wanderingPoints", points},
               {"speed", 0.45}}}},
            {"children", children}};
}

json Animals() {
    json children = json::array({Tank()});
    for (int i = 0; i < kAnimals; ++i) children.push_back(Animal(i));
    return {{"id", "bench-animals"}, {"name", "Bench animals"}, {"children", children}};
}

// The process's CPU time in microseconds: on a machine shared with other builds the wall clock
// also counts the time others take.
double CpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct FrameCost {
    double wall = 0, cpu = 0;  // microseconds a frame
};

// The cost of a frame over kFrames frames of a fresh house, with or without the animals.
FrameCost HouseFrameMicros(bool animals, const json& node) {
    RuntimeOptions options;
    options.contentDir = HEARTH_CONTENT_DIR;
    auto rt = std::make_unique<Runtime>(options);
    Scene& scene = *rt->Scenes().CreateScene("bench");
    Random::Global().Seed(11);
    PlaceHouse(*rt, scene);
    if (SceneObject* own = FindObject("Ambient animals")) own->SetActive(false);
    if (animals) rt->GetContent().BuildObject(node, scene, nullptr, "bench");
    rt->RunFrames(kWarmFrames);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMicros();
    rt->RunFrames(kFrames);
    const double cpu = CpuMicros() - cpuStart;
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    return {us / kFrames, cpu / kFrames};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// `with_us` and `without_us`: the median round's CPU time of a frame; `animals_us` their
// difference (the goal: under 200); `animals_wall_us` the same by the wall clock.
void BM_HouseFrameWithAmbientAnimals(benchmark::State& state) {
    const json node = Animals();
    std::vector<double> with, without, withWall, withoutWall;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            const FrameCost a = HouseFrameMicros(false, node), b = HouseFrameMicros(true, node);
            without.push_back(a.cpu);
            withoutWall.push_back(a.wall);
            with.push_back(b.cpu);
            withWall.push_back(b.wall);
        }
    }
    const double w = Median(with), wo = Median(without);
    state.counters["with_us"] = w;
    state.counters["without_us"] = wo;
    state.counters["animals_us"] = w - wo;
    state.counters["animals_wall_us"] = Median(withWall) - Median(withoutWall);
}
BENCHMARK(BM_HouseFrameWithAmbientAnimals)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
