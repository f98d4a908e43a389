#pragma once
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class UiGraphic;

// How a selectable shows its state: by tinting its target graphic, or not at all.
ENGINE_ENUM(SelectableTransition, int, None, ColorTint)

// The base of the controls the pointer works (buttons, toggles, sliders, text fields): the
// interactable switch, which the groups above must allow too, and the pressed state.
class UiSelectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    Ref<UiGraphic> targetGraphic;

    // Interactable, and every group above allows it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    // Held down by a pointer now.
    bool IsPressed() const { return pressed_ && IsInteractable(); }

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDisable() override { pressed_ = false; }
    static void Describe(Fields<UiSelectable>& f);

private:
    bool pressed_ = false;
};

}  // namespace engine
