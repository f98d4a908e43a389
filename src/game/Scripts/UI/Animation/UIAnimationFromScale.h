#pragma once
#include "Scripts/UI/Animation/EasingType.h"
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/scene/SceneObject.h"

// Scales its target from initScale to endScale once, uniformly or with an ease per axis.
class UIAnimationFromScale : public UIAnimationBase {
public:
    engine::Ref<engine::SceneObject> tweenTarget;
    float initScale = 0;
    float endScale = 1;
    bool separateAxisAnim = false;
    EasingType easeType = EasingType::OutQuad;
    engine::Curve animCurve = DefaultEaseCurve();
    EasingType animXEaseType = EasingType::OutQuad;
    engine::Curve animXAxisCurve = DefaultEaseCurve();
    EasingType animYEaseType = EasingType::OutQuad;
    engine::Curve animYAxisCurve = DefaultEaseCurve();

    // With separateAxisAnim the two axis tweens play as one, so Complete, Kill and the start
    // sound reach both.
    void PlayAnim() override;
    void Kill() override;
    void SetToInitScale();
    void OnCreate() override;
    static void Describe(engine::Fields<UIAnimationFromScale>& f);
};
