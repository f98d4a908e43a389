#pragma once
#include "Scripts/UI/Animation/ButtonAnim.h"
#include "engine/ui/UiButton.h"

// The game's button: a UI button that shows and hides through its ButtonAnim when it has one.
class QLButton : public engine::UiButton {
public:
    engine::Ref<ButtonAnim> buttonAnim;

    // Activates the button and plays its show animation, unless instant or without one (then its
    // scale is simply 1).
    void Show(bool instant = false);
    // Deactivates at once when instant or without an animation, otherwise when the hide ends.
    void Hide(bool instant = false);
    // Takes the ButtonAnim of its object.
    void Setup();

    static void Describe(engine::Fields<QLButton>& f);
};
