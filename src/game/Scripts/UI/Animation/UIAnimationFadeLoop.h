#pragma once
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiGroup.h"

// Fades its group from wherever its alpha is to endAlpha and back, without end; Kill puts it at
// startAlpha.
class UIAnimationFadeLoop : public UIAnimationBase {
public:
    engine::Ref<engine::UiGroup> canvasGroup;
    float startAlpha = 0;
    float endAlpha = 1;
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    void Kill() override;
    void OnCreate() override;
    // Stops the loop where it is.
    void OnDisable() override;
    static void Describe(engine::Fields<UIAnimationFadeLoop>& f);
};
