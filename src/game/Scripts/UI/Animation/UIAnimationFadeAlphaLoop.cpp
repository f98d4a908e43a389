/*
 * Registers the looping fade with its parent's fields, adding none of its own.
 */
#include "Scripts/UI/Animation/UIAnimationFadeAlphaLoop.h"

#include "engine/content/Fields.h"

void UIAnimationFadeAlphaLoop::Describe(engine::Fields<UIAnimationFadeAlphaLoop>& f) {
    f.Inherit<UIAnimationFadeAlpha>();
}

ENGINE_REGISTER(UIAnimationFadeAlphaLoop);
