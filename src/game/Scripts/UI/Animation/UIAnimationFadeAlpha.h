#pragma once
#include "Scripts/UI/Animation/EasingType.h"
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/ui/UiGroup.h"

// Fades its group from startAlpha to endAlpha once.
class UIAnimationFadeAlpha : public UIAnimationBase {
public:
    engine::Ref<engine::UiGroup> canvasGroup;
    float startAlpha = 0;
    float endAlpha = 1;
    EasingType animEaseType = EasingType::OutQuad;
    engine::Curve animCurve = DefaultEaseCurve();

    void PlayAnim() override { Fade(false); }
    void OnCreate() override;
    static void Describe(engine::Fields<UIAnimationFadeAlpha>& f);

protected:
    // From startAlpha to endAlpha, once or back and forth without end.
    void Fade(bool loop);
};
