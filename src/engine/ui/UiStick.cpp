/*
 * Turns a held pointer into a vector: Follow measures and limits the offset, and Send stores it,
 * moves the knob and writes the input control. Release and disabling also go through Send, with
 * zero, so the three stay in step.
 */
#include "engine/ui/UiStick.h"

#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(UiStick);

void UiStick::Describe(Fields<UiStick>& f) {
    f("movementRange", &UiStick::movementRange)("controlPath", &UiStick::controlPath)("handle", &UiStick::handle);
}

void UiStick::Send(Vec2 value) {
    value_ = value;
    if (UiRect* knob = handle.Get()) knob->SetAnchoredPosition(value * movementRange);
    if (!controlPath.empty()) InputSystem::Get().SetControl(controlPath, value);
}

void UiStick::Follow(const PointerEvent& e) {
    const UiRect* rect = GetComponent<UiRect>();
    Vec2 local;
    if (!rect || movementRange <= 0 || !rect->ScreenPointToLocalPoint(e.position, e.pressCamera, local)) return;
    Vec2 offset = local - rect->GetRect().Center();
    const float length = glm::length(offset);
    // Shortened with its direction kept: at a range of 50, (60, 80) has length 100 and becomes
    // (30, 40), sent as (0.6, 0.8).
    if (length > movementRange) offset *= movementRange / length;
    Send(offset / movementRange);
}

void UiStick::OnPointerDown(PointerEvent& e) {
    held_ = true;
    pointerDown.Invoke();
    Follow(e);
}

void UiStick::OnDrag(PointerEvent& e) {
    if (held_) Follow(e);
}

void UiStick::OnPointerUp(PointerEvent&) {
    held_ = false;
    Send(Vec2(0, 0));
}

void UiStick::OnDisable() {
    // A stick switched off mid-walk lets go, so the player stops.
    const bool wasHeld = held_ || value_ != Vec2(0, 0);
    held_ = false;
    // In teardown the runtime or its input system may be gone, and then nothing is sent.
    if (wasHeld && Runtime::TryCurrent() && Runtime::Current().FindSystem<InputSystem>()) Send(Vec2(0, 0));
}

}  // namespace engine
