/*
 * Turns control readings into a stored value, a pressed or in-progress state and relay calls.
 * Refresh picks one reading, and Apply compares it with the stored state and raises relays for
 * changes alone. Enable and Disable go through Apply as well, so listeners hear about a control
 * held at that moment.
 */
#include "engine/input/InputAction.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Runtime.h"

namespace engine {

ENGINE_REGISTER(InputAction);

void InputAction::Describe(Fields<InputAction>& f) {
    f("actionType", &InputAction::actionType)("bindings", &InputAction::bindings)("pressPoint",
                                                                                  &InputAction::pressPoint);
}

InputAction::~InputAction() {
    // Content assets outlive the runtime's systems; the input system may be gone already.
    if (!enabled_) return;
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (InputSystem* input = rt->FindSystem<InputSystem>()) input->Unregister(this);
    }
}

// The stamps are not reset; a query turns false by itself when the frame count moves on.
bool InputAction::WasPressedThisFrame() const { return pressFrame_ == Time::FrameCount(); }
bool InputAction::WasReleasedThisFrame() const { return releaseFrame_ == Time::FrameCount(); }
bool InputAction::WasPerformedThisFrame() const { return performFrame_ == Time::FrameCount(); }

void InputAction::Enable() {
    if (enabled_) return;
    enabled_ = true;
    InputSystem& input = InputSystem::Get();
    input.Register(this);
    // Reads at once, so a control already held down starts the action here.
    Refresh(input);
}

void InputAction::Disable() {
    if (!enabled_) return;
    // The zero makes Apply cancel a press or a value in progress; listeners still see the action
    // as enabled during that call.
    Apply(Vec2(0, 0));
    enabled_ = false;
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (InputSystem* input = rt->FindSystem<InputSystem>()) input->Unregister(this);
    }
}

bool InputAction::Binds(std::string_view controlPath) const {
    // 11 is the length of "<Scripted>/"; the rest must equal the action's name.
    if (controlPath.starts_with("<Scripted>/") && controlPath.substr(11) == name) return true;
    for (const auto& b : bindings) {
        if (b == controlPath) return true;
    }
    return false;
}

void InputAction::Refresh(const InputSystem& input) {
    if (!enabled_) return;
    Vec2 best = input.ReadControl(ScriptedPath());
    float bestLength = glm::length(best);
    for (const auto& b : bindings) {
        const Vec2 v = input.ReadControl(b);
        const float len = glm::length(v);
        // Readings compete and are not added: (0.6, 0) and (0, 0.8) give (0, 0.8). On a tie the
        // earlier one stays, the scripted control first.
        if (len > bestLength) {
            best = v;
            bestLength = len;
        }
    }
    Apply(best);
}

void InputAction::Apply(Vec2 value) {
    const float length = glm::length(value);
    const int64_t frame = Time::FrameCount();
    if (actionType == InputActionType::Button) {
        value_ = value;
        // The test against 0 keeps a resting control from counting as pressed when pressPoint is
        // 0.
        const bool down = length > 0 && length >= pressPoint;
        if (down && !pressed_) {
            // State and stamps change before the relays fire, so a listener that queries the
            // action sees the new state.
            pressed_ = true;
            pressFrame_ = frame;
            performFrame_ = frame;
            started.Invoke();
            performed.Invoke();
        } else if (!down && pressed_) {
            pressed_ = false;
            releaseFrame_ = frame;
            canceled.Invoke();
        }
        return;
    }
    if (length > 0 && !inProgress_) {
        inProgress_ = true;
        value_ = value;
        performFrame_ = frame;
        started.Invoke();
        performed.Invoke();
    } else if (length > 0 && value != value_) {
        value_ = value;
        performFrame_ = frame;
        performed.Invoke();
    } else if (length == 0 && inProgress_) {
        // The value is zeroed first, so listeners of canceled read zero.
        inProgress_ = false;
        value_ = Vec2(0, 0);
        canceled.Invoke();
    }
}

}  // namespace engine
