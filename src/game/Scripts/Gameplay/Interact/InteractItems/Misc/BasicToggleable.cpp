/*
 * Keeps an on/off state and raises a content event for each switch, while SetIsActive changes the
 * state silently.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/BasicToggleable.h"

#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

void BasicToggleable::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void BasicToggleable::Toggle() {
    if (_isActive) {
        TurnOff();
    } else {
        TurnOn();
    }
}

void BasicToggleable::TurnOn() {
    // Set before the event, so a listener that reads IsActive or calls Toggle works from the new
    // state.
    _isActive = true;
    onTurnOn.Invoke();
}

void BasicToggleable::TurnOff() {
    _isActive = false;
    onTurnOff.Invoke();
}

// Overrides a state set earlier through SetIsActive, so the wired objects start out matching the
// switch.
void BasicToggleable::OnStart() { TurnOff(); }

void BasicToggleable::Describe(engine::Fields<BasicToggleable>& f) {
    f("highlight", &BasicToggleable::highlight)("onTurnOn", &BasicToggleable::onTurnOn);
    f("onTurnOff", &BasicToggleable::onTurnOff);
    f.Method("Toggle", &BasicToggleable::Toggle)
        .Method("TurnOn", &BasicToggleable::TurnOn)
        .Method("TurnOff", &BasicToggleable::TurnOff);
}

ENGINE_REGISTER(BasicToggleable);
