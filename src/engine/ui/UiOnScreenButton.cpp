/*
 * Turns pointer presses into values on the input control named by controlPath; held_ remembers a
 * press so that OnDisable can release it.
 */
#include "engine/ui/UiOnScreenButton.h"

#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER(UiOnScreenButton);

void UiOnScreenButton::Describe(Fields<UiOnScreenButton>& f) { f("controlPath", &UiOnScreenButton::controlPath); }

void UiOnScreenButton::SendValueToControl(float value) {
    // With an empty path the button still tracks held_ but drives nothing.
    if (!controlPath.empty()) InputSystem::Get().SetControl(controlPath, value);
}

void UiOnScreenButton::OnPointerDown(PointerEvent&) {
    held_ = true;
    SendValueToControl(1);
}

void UiOnScreenButton::OnPointerUp(PointerEvent&) {
    held_ = false;
    SendValueToControl(0);
}

void UiOnScreenButton::OnDisable() {
    // A button hidden while held must not leave its action pressed.
    if (held_ && Runtime::TryCurrent() && Runtime::Current().FindSystem<InputSystem>()) SendValueToControl(0);
    // Cleared even when no release could be sent.
    held_ = false;
}

}  // namespace engine
