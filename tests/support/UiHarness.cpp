/*
 * Finds scene objects by name, then acts on their UI components or reads them. Clicks, typing and
 * slider changes call the component directly and run no frames here, while taps go through
 * scripted input and step the world. A missing node or component gives false, empty text or NaN
 * instead of an error, so callers must check the result.
 */
#include "support/UiHarness.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextField.h"

namespace test {

namespace {
const engine::SceneObject* FindNamed(const engine::SceneObject& obj, std::string_view name, bool activeOnly) {
    // An inactive object ends the search of its whole subtree, since nothing below it can be
    // active in the hierarchy.
    if (activeOnly && !obj.ActiveInHierarchy()) return nullptr;
    if (obj.name == name) return &obj;
    for (const auto& child : obj.Children()) {
        if (const auto* found = FindNamed(*child, name, activeOnly)) return found;
    }
    return nullptr;
}

const engine::SceneObject* FindChildNamed(const engine::SceneObject& obj, std::string_view name) {
    for (const auto& child : obj.Children()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}

// The first segment anywhere (depth first), the rest as direct children.
const engine::SceneObject* FindPath(const engine::SceneObject& from, std::string_view path, bool activeOnly) {
    // For "Panel/Row/Label" this finds "Panel" at any depth, then "Row" among its direct children,
    // then "Label" among Row's. Without a slash, substr takes the whole path and the loop is
    // skipped. There is no backtracking: if the first "Panel" under this object has no "Row", the
    // result is null.
    size_t slash = path.find('/');
    const engine::SceneObject* obj = FindNamed(from, path.substr(0, slash), activeOnly);
    while (obj && slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        // Later segments match whether active or not; activeOnly applies to the first segment
        // alone.
        obj = FindChildNamed(*obj, path.substr(0, slash));
    }
    return obj;
}
}  // namespace

engine::SceneObject* UiHarness::Find(std::string_view nameOrPath, const engine::SceneObject* root) {
    // Shown objects first, so a panel's node wins over the same node in an inactive template.
    for (bool activeOnly : {true, false}) {
        if (root) {
            if (const auto* found = FindPath(*root, nameOrPath, activeOnly)) return const_cast<engine::SceneObject*>(found);
            // With a root given, the scenes are not searched; the second pass retries the same
            // root with inactive objects included.
            continue;
        }
        for (engine::Scene* scene : engine::Runtime::Current().Scenes().AllScenes()) {
            for (const auto& r : scene->Roots()) {
                if (const auto* found = FindPath(*r, nameOrPath, activeOnly)) {
                    return const_cast<engine::SceneObject*>(found);
                }
            }
        }
    }
    return nullptr;
}

bool UiHarness::Click(std::string_view name, const engine::SceneObject* root) {
    auto* button = Get<engine::UiButton>(name, root);
    if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

engine::Vec2 UiHarness::CenterOf(const engine::SceneObject& obj) {
    const auto* rect = obj.GetComponent<engine::UiRect>();
    if (!rect) return {0, 0};
    const auto c = rect->WorldCorners();
    // Corners 0 and 2 are diagonal, so their midpoint is the centre: (100, 50) and (300, 90) give
    // (200, 70).
    return engine::Vec2((c[0] + c[2]) * 0.5f);
}

bool UiHarness::Tap(std::string_view name, const engine::SceneObject* root) {
    engine::SceneObject* obj = Find(name, root);
    if (!obj) return false;
    // Brings the canvases up to date before the corners are read, so the tap point reflects
    // changes made since the last frame.
    engine::UiCanvas::ForceUpdateCanvases();
    TapAt(CenterOf(*obj));
    return true;
}

void UiHarness::TapAt(engine::Vec2 screen) {
    engine::InputSystem::Get().Scripted().Tap(screen);
    world_.Step(3);
}

bool UiHarness::Type(std::string_view name, const std::string& text, bool submit, const engine::SceneObject* root) {
    auto* field = Get<engine::UiTextField>(name, root);
    if (!field) return false;
    field->SetText(text);
    if (submit) field->Submit();
    return true;
}

bool UiHarness::SetSlider(std::string_view name, float value, const engine::SceneObject* root) {
    auto* slider = Get<engine::UiSlider>(name, root);
    if (!slider) return false;
    slider->SetValue(value);
    return true;
}

std::string UiHarness::Text(std::string_view name, const engine::SceneObject* root) {
    // A label wins over a text field when the object has both.
    if (auto* label = Get<engine::UiText>(name, root)) return label->Text();
    if (auto* field = Get<engine::UiTextField>(name, root)) return field->Text();
    return {};
}

bool UiHarness::IsShown(std::string_view name, const engine::SceneObject* root) {
    engine::SceneObject* obj = Find(name, root);
    return obj && obj->ActiveInHierarchy();
}

float UiHarness::SliderValue(std::string_view name, const engine::SceneObject* root) {
    auto* slider = Get<engine::UiSlider>(name, root);
    // NaN compares unequal to every number, so a missing slider cannot pass for one at 0.
    return slider ? slider->Value() : NAN;
}

float UiHarness::FillAmount(std::string_view name, const engine::SceneObject* root) {
    auto* image = Get<engine::UiImage>(name, root);
    return image ? image->FillAmount() : NAN;
}

void UiHarness::AdvanceUnscaled(double seconds) {
    const float scale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    // Rounds to whole frames: with a fixed step of 0.02, 0.5 seconds runs 25 frames and 0.005 runs
    // none.
    const auto frames = static_cast<int64_t>(std::llround(seconds / engine::Time::FixedDeltaTime()));
    world_.Step(static_cast<int>(frames));
    // Puts back the scale found on entry, not 1, so a game that was already paused or slowed stays
    // so.
    engine::Time::SetTimeScale(scale);
}

}  // namespace test
