/*
 * Keeps the stored flag and the two objects' active states in step; either object may be missing.
 */
#include "Scripts/UI/Kit/ToggleButton.h"

#include "engine/content/Fields.h"

void ToggleButton::SetEnable(bool enabled) {
    _isEnabled = enabled;
    if (on) on->SetActive(enabled);
    if (off) off->SetActive(!enabled);
}

void ToggleButton::Describe(engine::Fields<ToggleButton>& f) {
    f("on", &ToggleButton::on)("off", &ToggleButton::off);
    f.Method("Toggle", &ToggleButton::Toggle);
}

ENGINE_REGISTER(ToggleButton);
