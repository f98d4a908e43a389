#pragma once
#include <string>

#include "engine/ui/UiOnScreenButton.h"

// An on-screen button that a UI button's click wires to: each call is one whole press of the
// input action bound to its control.
class QLOnScreenButton : public engine::UiOnScreenButton {
public:
    using engine::UiOnScreenButton::SendValueToControl;
    // Sends 1 and then 0 to the control.
    void SendValueToControl();
    const std::string& ControlPath() const { return controlPath; }
    void SetControlPath(std::string path) { controlPath = std::move(path); }

    static void Describe(engine::Fields<QLOnScreenButton>& f);
};
