#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/TestWorld.h"

namespace test {

// A root overlay canvas covering the screen (one canvas unit per pixel without a scaler).
inline engine::UiCanvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    engine::SceneObject* obj = engine::CreateObject(name);
    obj->AddComponent<engine::UiRect>();
    auto* canvas = obj->AddComponent<engine::UiCanvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// A child rect with point anchors at `anchor` (pivot at its centre) unless told otherwise.
inline engine::UiRect* MakeRect(engine::Component* parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f},
                                engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::SceneObject* obj = engine::CreateObject(name, &parent->GetTransform());
    auto* rect = obj->AddComponent<engine::UiRect>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A rect stretched over its parent, inset by `inset` on every side.
inline engine::UiRect* MakeFill(engine::Component* parent, const std::string& name, float inset = 0) {
    engine::UiRect* rect = MakeRect(parent, name, {0, 0}, {0, 0});
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

// An image-backed button that counts its clicks.
struct CountingButton {
    engine::UiButton* button = nullptr;
    int clicks = 0;
};

inline void MakeButton(engine::Component* parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                       CountingButton& out) {
    engine::UiRect* rect = MakeRect(parent, name, position, size);
    rect->Object().AddComponent<engine::UiImage>();
    out.button = rect->Object().AddComponent<engine::UiButton>();
    out.button->onClick.AddListener(&out, [&out] { ++out.clicks; });
}

// The screen point at the centre of a rect.
inline engine::Vec2 CenterOf(const engine::UiRect* rect) {
    const auto c = rect->WorldCorners();
    return engine::Vec2((c[0] + c[2]) * 0.5f);
}

// A test with a world, one canvas and taps through the scripted input.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { canvas = MakeCanvas(); }
    engine::ScriptedInput& Scripted() { return engine::InputSystem::Get().Scripted(); }
    // Taps and lets the press and the release happen.
    void Tap(engine::Vec2 p) {
        Scripted().Tap(p);
        world.Step(2);
    }
    TestWorld world;
    engine::UiCanvas* canvas = nullptr;
};

}  // namespace test
