#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

constexpr int kRenderers = 2000;

// A house-sized scene: 2,000 boxes on a 40 x 50 grid round a camera in the middle that sees about
// a third of them, one in ten see-through, twelve point lights and a shadowing sun.
struct Scene {
    Runtime rt;
    Camera* camera = nullptr;
    std::vector<Renderer*> renderers;

    Scene() {
        Screen::SetSize(1280, 720);
        rt.Scenes().CreateScene("bench");
        SceneObject* eye = CreateObject("Camera");
        eye->GetTransform().SetPosition({20, 1.6f, 25});
        camera = eye->AddComponent<Camera>();
        for (int i = 0; i < kRenderers; ++i) {
            SceneObject* o = CreateObject("Box");
            o->GetTransform().SetPosition({static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
            o->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
            auto* view = o->AddComponent<MeshView>();
            if (i % 10 == 0) view->GetMaterial();
            renderers.push_back(view);
        }
        for (int i = 0; i < 12; ++i) {
            auto* lamp = CreateObject("Lamp")->AddComponent<Light>();
            lamp->type = LightType::Point;
            lamp->GetTransform().SetPosition({static_cast<float>(i * 3), 2, static_cast<float>(i * 4)});
        }
        CreateObject("Sun")->AddComponent<Light>()->castShadows = true;
        rt.Step();
    }
};

// Building one camera's list: culling, light choice, sorting, shadow casters.
void BM_DrawListBuild(benchmark::State& state) {
    Scene scene;
    DrawList list;
    for (auto _ : state) {
        RenderSystem::Get().BuildDrawList(*scene.camera, list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.SetItemsProcessed(state.iterations() * kRenderers);
    state.counters["drawn"] = static_cast<double>(list.opaque.size() + list.transparent.size());
}
BENCHMARK(BM_DrawListBuild);

// The floor: the same renderers from a plain vector, each only boxed in the world and tested
// against the view's planes.
void BM_PlainCullLoop(benchmark::State& state) {
    Scene scene;
    const Frustum view(scene.camera->ProjectionMatrix() * scene.camera->ViewMatrix());
    for (auto _ : state) {
        int seen = 0;
        for (const Renderer* r : scene.renderers) seen += view.Intersects(r->WorldBounds()) ? 1 : 0;
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_PlainCullLoop);

// What gathering cost before the render system kept its renderers: a find-all and a cast each.
void BM_FindAllRenderers(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        int meshes = 0;
        for (Renderer* r : FindAll<Renderer>()) meshes += dynamic_cast<MeshView*>(r) ? 1 : 0;
        benchmark::DoNotOptimize(meshes);
    }
    state.SetItemsProcessed(state.iterations() * kRenderers);
}
BENCHMARK(BM_FindAllRenderers);

}  // namespace
