#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "HouseScene.h"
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

// The whole house (PlaceHouse), settled; drawn in an offscreen 1280 x 720 window when `window` is
// set.
struct House {
    std::unique_ptr<Runtime> rt;
    GlRenderBackend* gl = nullptr;
    bool drawn = false;

    explicit House(bool window) {
        RuntimeOptions o;
        o.contentDir = HEARTH_CONTENT_DIR;
        rt = std::make_unique<Runtime>(o);
        Scene& scene = *rt->Scenes().CreateScene("bench");
        if (window) drawn = (gl = AttachOffscreenWindow(*rt)) != nullptr;
        PlaceHouse(*rt, scene);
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

// A whole frame drawn and finished by the GL (llvmpipe on the build machine); with `flat` every
// mesh in its colour alone, which is the floor the same geometry costs the GL whatever the look.
void HouseFrameOffscreen(benchmark::State& state, bool flat) {
    House house(true);
    if (!house.drawn) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    house.gl->SetFlatFragments(flat);
    for (auto _ : state) {
        house.rt->Step();
        glFinish();
    }
    state.counters["meshes"] = house.gl->LastCounts().meshes;
    state.counters["triangles"] = static_cast<double>(house.gl->LastCounts().triangles);
}
void BM_HouseFrameOffscreen720p(benchmark::State& state) { HouseFrameOffscreen(state, false); }
void BM_HouseFrameOffscreen720pFlat(benchmark::State& state) { HouseFrameOffscreen(state, true); }
BENCHMARK(BM_HouseFrameOffscreen720p)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_HouseFrameOffscreen720pFlat)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
