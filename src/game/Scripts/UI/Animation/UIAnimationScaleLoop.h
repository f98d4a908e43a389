#pragma once
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

// Pulses its target between scale 1 and maxScale, without end.
class UIAnimationScaleLoop : public UIAnimationBase {
public:
    engine::Ref<engine::SceneObject> tweenTarget;
    float maxScale = 1.1f;
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    // Stops and puts the scale back at 1.
    void Kill() override;
    void OnCreate() override;
    // Stops the pulse where it is.
    void OnDisable() override;
    static void Describe(engine::Fields<UIAnimationScaleLoop>& f);
};
