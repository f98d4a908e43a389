#pragma once
#include "Scripts/UI/Animation/UIAnimationFadeAlpha.h"

// Fades its group from startAlpha to endAlpha and back, without end.
class UIAnimationFadeAlphaLoop : public UIAnimationFadeAlpha {
public:
    void PlayAnim() override { Fade(true); }
    static void Describe(engine::Fields<UIAnimationFadeAlphaLoop>& f);
};
