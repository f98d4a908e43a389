/*
 * Maps the jump permission to the opacity of a canvas group, full when allowed and 0.3 otherwise;
 * only alpha changes here, so the button object stays active.
 */
#include "Scripts/UI/Hud/JumpButton.h"

#include "engine/content/Fields.h"

void JumpButton::UpdateDisplayButton(bool canJump) {
    if (canvasGroup) canvasGroup->alpha = canJump ? 1.0f : 0.3f;
}

void JumpButton::Describe(engine::Fields<JumpButton>& f) {
    f("canvasGroup", &JumpButton::canvasGroup);
    f.Method("UpdateDisplayButton", &JumpButton::UpdateDisplayButton);
}

ENGINE_REGISTER(JumpButton);
