#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace test {

// Drives UI headlessly: finds nodes by name, clicks, taps and types into them, reads their state,
// and advances game time and unscaled time apart (unscaled only runs frames at time scale 0).
class UiHarness {
public:
    explicit UiHarness(TestWorld& world) : world_(world) {}

    // The first object of that name (or "a/b" path of names) in every loaded scene, depth first,
    // an active one before an inactive one; under `root` when given. Null when there is none.
    static engine::SceneObject* Find(std::string_view nameOrPath, const engine::SceneObject* root = nullptr);
    template <class T>
    static T* Get(std::string_view nameOrPath, const engine::SceneObject* root = nullptr) {
        engine::SceneObject* obj = Find(nameOrPath, root);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    // Clicks the node's button from code; false when it has none or it is not active and interactable.
    bool Click(std::string_view name, const engine::SceneObject* root = nullptr);
    // Taps the node's centre through the input system and the event system (so whatever is drawn
    // above it takes the tap), and runs the frames the tap takes. False when the node is missing.
    bool Tap(std::string_view name, const engine::SceneObject* root = nullptr);
    void TapAt(engine::Vec2 screen);
    // Types into a text field (replacing its text) and optionally submits it.
    bool Type(std::string_view name, const std::string& text, bool submit = false,
              const engine::SceneObject* root = nullptr);
    bool SetSlider(std::string_view name, float value, const engine::SceneObject* root = nullptr);

    // The node's text (a label, or a text field's text); empty when it has none.
    static std::string Text(std::string_view name, const engine::SceneObject* root = nullptr);
    // Active in the hierarchy.
    static bool IsShown(std::string_view name, const engine::SceneObject* root = nullptr);
    static float SliderValue(std::string_view name, const engine::SceneObject* root = nullptr);
    static float FillAmount(std::string_view name, const engine::SceneObject* root = nullptr);
    // The screen point at the node's centre.
    static engine::Vec2 CenterOf(const engine::SceneObject& obj);

    void Frames(int frames) { world_.Step(frames); }
    // Runs frames at the current time scale for that much game time.
    void AdvanceGame(double seconds) { world_.StepSeconds(seconds); }
    // Runs frames at time scale 0 for that much unscaled time; game time stands still.
    void AdvanceUnscaled(double seconds);

private:
    TestWorld& world_;
};

}  // namespace test
