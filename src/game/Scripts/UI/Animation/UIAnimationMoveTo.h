#pragma once
#include "Scripts/UI/Animation/EasingType.h"
#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/ui/UiRect.h"

// Moves its rectangle's anchored position to endAnchorPos, or to startAnchorPos + offsetToEnd.
class UIAnimationMoveTo : public UIAnimationBase {
public:
    engine::Ref<engine::UiRect> rectTrans;
    engine::Vec2 startAnchorPos{0, 0};
    // Jump to startAnchorPos before moving, instead of moving from where it is.
    bool needMoveFromStart = false;
    bool endPosWithOffset = false;
    engine::Vec2 offsetToEnd{0, 0};
    engine::Vec2 endAnchorPos{0, 0};
    EasingType animEaseType = EasingType::OutQuad;
    engine::Curve animCurve = DefaultEaseCurve();

    void Prepare() override;
    void PlayAnim() override;
    void PlayInstant() override;
    engine::Vec2 GetTargetPos() const;
    void SetToStartPos();
    void OnCreate() override;
    static void Describe(engine::Fields<UIAnimationMoveTo>& f);
};
