#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr int kCharacters = 20;

// Twenty adults of the game's humanoid rig (27 joints) in a 5 x 4 crowd before a camera, lit by
// a shadow-casting sun, in an offscreen window of 1280 x 720 when `window` is set. They walk
// with a waving arm layer at half weight over it (demo/models.json#adult_crowd), so every joint
// is sampled from two clips and blended.
struct Crowd {
    std::unique_ptr<Runtime> rt;
    std::vector<Animator*> animators;
    bool drawn = false;

    explicit Crowd(bool window) {
        RuntimeOptions o;
        o.contentDir = HEARTH_CONTENT_DIR;
        rt = std::make_unique<Runtime>(o);
        rt->Scenes().CreateScene("bench");
        if (window) drawn = AttachOffscreenWindow(*rt) != nullptr;
        rt->GetContent().ReadJson("models/adult.glb");
        SceneObject* eye = CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->GetTransform().SetPosition({0, 1.6f, -6});
        eye->AddComponent<Camera>();
        auto* sun = CreateObject("Sun")->AddComponent<Light>();
        sun->castShadows = true;
        sun->GetTransform().SetEulerAngles({45, 20, 0});
        for (int i = 0; i < kCharacters; ++i) {
            nlohmann::json node{
                {"template", "models/adult.glb"},
                {"position", {(i % 5) * 1.0 - 2.0, 0, (i / 5) * 1.2}},
                {"rotation", {0, 180, 0}},
                {"components", {{{"type", "Animator"}, {"controller", {{"$asset", "demo/models.json#adult_crowd"}}}}}}};
            SceneObject* person = rt->GetContent().BuildObject(node, *rt->Scenes().ActiveScene(), nullptr, "bench");
            animators.push_back(person->GetComponent<Animator>());
        }
        rt->Step();
    }
};

// The pose work of one frame: every character's state machines advanced, two clips sampled and
// blended over 27 joints, and the pose written to the joints.
void BM_PoseCrowd20(benchmark::State& state) {
    Crowd crowd(false);
    for (auto _ : state) {
        for (Animator* a : crowd.animators) a->Update(0.02f);
    }
    state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_PoseCrowd20)->Unit(benchmark::kMicrosecond);

// A whole frame drawn and finished by the GL (llvmpipe here, so "GPU" time is the driver's),
// with the characters walking or standing still in their rest pose.
void DrawCrowd(benchmark::State& state, bool animated) {
    Crowd crowd(true);
    if (!crowd.drawn) {
        state.SkipWithError("no offscreen GL window");
        return;
    }
    for (Animator* a : crowd.animators) a->SetEnabled(animated);
    double drawSeconds = 0;
    for (auto _ : state) {
        crowd.rt->Step();
        const auto start = std::chrono::steady_clock::now();
        glFinish();
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["finish_ms"] = drawSeconds * 1e3 / static_cast<double>(state.iterations());
}
void BM_DrawCrowd20Walking(benchmark::State& state) { DrawCrowd(state, true); }
void BM_DrawCrowd20Static(benchmark::State& state) { DrawCrowd(state, false); }
BENCHMARK(BM_DrawCrowd20Walking)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(BM_DrawCrowd20Static)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
