#pragma once
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

// Moves its target between two local positions and back, without end (a pointing arrow).
class UIAnimationMoveToLoop : public UIAnimationBase {
public:
    engine::Ref<engine::SceneObject> tweenTarget;
    engine::Vec3 targetLocalPos{0, 0, 0};
    engine::Vec3 initLocalPos{0, 0, 0};
    engine::Ease easeType = engine::Ease::OutQuad;

    void PlayAnim() override;
    // Stops and puts the target back at initLocalPos; disabling does the same.
    void Kill() override;
    void OnCreate() override;
    void OnDisable() override;
    static void Describe(engine::Fields<UIAnimationMoveToLoop>& f);
};
