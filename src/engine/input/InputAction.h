#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Relay.h"

namespace engine {

class InputSystem;

// A button is pressed while its value reaches the press point; a value action is in progress
// while its value is not zero.
ENGINE_ENUM(InputActionType, int, Button, Value)

// A named game input (jump, move, interact...) fed by the controls it is bound to. It is an
// asset of an action map: a content bundle {"assets": {"Jump": {"type": "InputAction", ...}}}.
//
// A button raises `started` then `performed` when pressed and `canceled` when released. A value
// action raises `started` and `performed` when it leaves zero, `performed` on every change, and
// `canceled` when it returns to zero. Listeners read the value through ReadValue. The strongest of
// the bound controls (and of the action's scripted control) gives the value.
class InputAction : public Asset {
public:
    InputAction() = default;
    ~InputAction() override;

    InputActionType actionType = InputActionType::Button;
    // Control paths, such as "<Gamepad>/leftStick" or "<Keyboard>/space".
    std::vector<std::string> bindings;
    float pressPoint = 0.5f;

    Relay<> started;
    Relay<> performed;
    Relay<> canceled;

    // The value now: float reads the first component, Vec2 both.
    template <class T>
    T ReadValue() const;
    bool IsPressed() const { return pressed_; }
    bool IsInProgress() const { return inProgress_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    // Enabled actions follow their controls; content actions are enabled once loaded.
    bool Enabled() const { return enabled_; }
    void Enable();
    // Stops following the controls; an action in progress is canceled.
    void Disable();

    // The control ScriptedInput drives for this action: "<Scripted>/" and the action's name.
    std::string ScriptedPath() const { return "<Scripted>/" + name; }
    bool Binds(std::string_view controlPath) const;
    // Re-reads the bound controls and raises the relays the change calls for.
    void Refresh(const InputSystem& input);

    void OnLoaded() override { Enable(); }
    static void Describe(Fields<InputAction>& f);

private:
    void Apply(Vec2 value);

    Vec2 value_{0, 0};
    bool enabled_ = false;
    bool pressed_ = false;
    bool inProgress_ = false;
    int64_t pressFrame_ = -1;
    int64_t releaseFrame_ = -1;
    int64_t performFrame_ = -1;
};

template <>
inline float InputAction::ReadValue<float>() const {
    return value_.x;
}
template <>
inline Vec2 InputAction::ReadValue<Vec2>() const {
    return value_;
}
template <>
inline bool InputAction::ReadValue<bool>() const {
    return pressed_ || inProgress_;
}

}  // namespace engine
