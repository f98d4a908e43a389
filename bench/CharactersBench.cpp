// The cost of a headless frame of the house with the family's four characters (the father, the
// sister and the two neighbours, created by the gameplay scene's character manager at its spawn
// points) wandering under their graph and doing their activities, beside the same house without
// them, in alternating rounds of the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HouseScene.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

constexpr int kWarmFrames = 250;  // the toys settle and the characters are under way
constexpr int kFrames = 500;      // 10 s of game time a round
constexpr int kRounds = 3;

// The character manager's node of the gameplay scene, spawn points and all.
nlohmann::json LevelNpcsNode() {
    std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/scenes/Gameplay.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    for (const nlohmann::json& node : scene.at("objects")) {
        if (node.value("id", "") == "level-npcs") return node;
    }
    return nullptr;
}

// Microseconds a frame over kFrames frames of a fresh house, with or without the characters.
double HouseFrameMicros(bool characters, const nlohmann::json& npcs) {
    RuntimeOptions options;
    options.contentDir = HEARTH_CONTENT_DIR;
    auto rt = std::make_unique<Runtime>(options);
    Scene& scene = *rt->Scenes().CreateScene("bench");
    Random::Global().Seed(11);
    Content& content = rt->GetContent();
    PlaceHouse(*rt, scene);
    LevelConfig level;
    if (characters) {
        content.BuildObject(npcs, scene, nullptr, "bench");
        rt->Step();  // the manager listens to level loads from its start
        LevelManager::Instance()->onLevelLoaded.Invoke(&level);
    }
    rt->RunFrames(kWarmFrames);
    const auto start = std::chrono::steady_clock::now();
    rt->RunFrames(kFrames);
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    return us / kFrames;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// `with_us` and `without_us`: the median round's cost of a frame; `characters_us` their difference.
void BM_HouseFrameWithCharacters(benchmark::State& state) {
    const nlohmann::json npcs = LevelNpcsNode();
    if (npcs.is_null()) {
        state.SkipWithError("the gameplay scene has no level-npcs node");
        return;
    }
    std::vector<double> with, without;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            without.push_back(HouseFrameMicros(false, npcs));
            with.push_back(HouseFrameMicros(true, npcs));
        }
    }
    const double w = Median(with), wo = Median(without);
    state.counters["with_us"] = w;
    state.counters["without_us"] = wo;
    state.counters["characters_us"] = w - wo;
    state.counters["ratio"] = wo > 0 ? w / wo : 0;
}
BENCHMARK(BM_HouseFrameWithCharacters)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
