#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "OffscreenWindow.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Content.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// The whole house as the game places it: every wall, floor and furniture collider, the toys on
// their bodies, the registry with its points and the neighbours' yard trigger, the nav mesh
// built, the sun of the gameplay scene and the main camera at the eye of the first spawn point,
// looking from the living room into the kitchen. Drawn in an offscreen 1280 x 720 window when
// `window` is set.
struct House {
    std::unique_ptr<Runtime> rt;
    bool drawn = false;

    explicit House(bool window) {
        RuntimeOptions o;
        o.contentDir = HEARTH_CONTENT_DIR;
        rt = std::make_unique<Runtime>(o);
        Scene& scene = *rt->Scenes().CreateScene("bench");
        if (window) drawn = AttachOffscreenWindow(*rt);
        rt->GetContent().BuildObject(nlohmann::json{{"template", "house/House.json"}, {"id", "house"}}, scene, nullptr,
                                     "bench");
        CreateObject("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({50, -30, 0});
        SceneObject* eye = CreateObject("Main Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        const Transform& spawn = FindFirst<HouseManager>()->playerSpawnPoints[0]->GetTransform();
        eye->GetTransform().SetPositionAndRotation(spawn.Position() + Vec3{0, 1.55f, 0}, spawn.Rotation());
        NavMesh::Build();
        rt->RunFrames(100);  // the toys settle and sleep
    }
};

// A headless frame: everything but the drawing.
void BM_HouseFrameHeadless(benchmark::State& state) {
    House house(false);
    for (auto _ : state) house.rt->Step();
    state.counters["colliders"] = static_cast<double>(FindAll<Collider>().size());
}
BENCHMARK(BM_HouseFrameHeadless)->Unit(benchmark::kMicrosecond);

// A whole frame drawn and finished by the GL (llvmpipe on the build machine).
void BM_HouseFrameOffscreen720p(benchmark::State& state) {
    House house(true);
    if (!house.drawn) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    for (auto _ : state) {
        house.rt->Step();
        glFinish();
    }
}
BENCHMARK(BM_HouseFrameOffscreen720p)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
