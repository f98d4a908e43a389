/*
 * Turns one call without arguments into a press and a release of the control, and registers that
 * call by name.
 */
#include "Scripts/UI/Kit/QLOnScreenButton.h"

#include "engine/content/Fields.h"

void QLOnScreenButton::SendValueToControl() {
    SendValueToControl(1);
    SendValueToControl(0);
}

void QLOnScreenButton::Describe(engine::Fields<QLOnScreenButton>& f) {
    f.Inherit<engine::UiOnScreenButton>();
    // The name has overloads, so the cast is needed to pick the one without parameters.
    f.Method("SendValueToControl", static_cast<void (QLOnScreenButton::*)()>(&QLOnScreenButton::SendValueToControl));
}

ENGINE_REGISTER(QLOnScreenButton);
