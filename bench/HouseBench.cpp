#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Content.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// A headless frame of the whole house as the game places it: every wall, floor and furniture
// collider, the toys on their bodies, the registry with its points and the neighbours' yard
// trigger, the nav mesh built, and the main camera at the first spawn point.
void BM_HouseFrameHeadless(benchmark::State& state) {
    RuntimeOptions options;
    options.contentDir = HEARTH_CONTENT_DIR;
    Runtime rt(options);
    Screen::SetSize(1280, 720);
    Scene& scene = rt.Scenes().CreateScene("House");
    rt.GetContent().BuildObject(nlohmann::json{{"template", "house/House.json"}, {"id", "house"}}, scene, nullptr,
                                "bench");
    SceneObject* eye = CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    HouseManager* house = FindFirst<HouseManager>();
    const Transform& spawn = house->playerSpawnPoints[0]->GetTransform();
    eye->GetTransform().SetPositionAndRotation(spawn.Position() + Vec3{0, 1.55f, 0}, spawn.Rotation());
    NavMesh::Build();
    rt.RunFrames(100);  // the toys settle and sleep
    for (auto _ : state) rt.Step();
    state.counters["colliders"] = static_cast<double>(FindAll<Collider>().size());
}
BENCHMARK(BM_HouseFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
