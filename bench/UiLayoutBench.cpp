#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiText.h"

using namespace engine;

namespace {

// The layout tests' HUD (tests/fixtures/ui/LayoutHud.json: a bar, a fitted quest list with a
// nested row, a fitted badge, anchored corners), built and laid out once.
struct Hud {
    std::unique_ptr<Runtime> rt;
    SceneObject* root = nullptr;
    UiText* money = nullptr;
    Hud() {
        RuntimeOptions options;
        options.contentDir = HEARTH_CONTENT_DIR;
        rt = std::make_unique<Runtime>(options);
        Scene& scene = *rt->Scenes().CreateScene("bench");
        std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/../tests/fixtures/ui/LayoutHud.json");
        std::stringstream json;
        json << in.rdbuf();
        root = rt->GetContent().BuildObject(nlohmann::json::parse(json.str()), scene, nullptr, "bench");
        money = root->GetTransform().Find("TopBar/Money")->Object().GetComponent<UiText>();
        rt->Step();
    }
};

// The anchor: every layout laid out, changed or not, as each of the two passes a frame did before.
void BM_UiLayoutFullRebuild(benchmark::State& state) {
    Hud hud;
    EventSystem& events = EventSystem::Get();
    for (auto _ : state) events.RebuildAllLayouts();
}
BENCHMARK(BM_UiLayoutFullRebuild);

// A pass with nothing changed.
void BM_UiLayoutNothingChanged(benchmark::State& state) {
    Hud hud;
    EventSystem& events = EventSystem::Get();
    for (auto _ : state) events.UpdateCanvases();
}
BENCHMARK(BM_UiLayoutNothingChanged);

// A pass after the money text changed: its bar is laid out, the rest is not.
void BM_UiLayoutOneTextChanged(benchmark::State& state) {
    Hud hud;
    EventSystem& events = EventSystem::Get();
    int n = 0;
    for (auto _ : state) {
        hud.money->SetText(std::to_string(1000 + (n++ & 1)));
        events.UpdateCanvases();
    }
}
BENCHMARK(BM_UiLayoutOneTextChanged);

}  // namespace
