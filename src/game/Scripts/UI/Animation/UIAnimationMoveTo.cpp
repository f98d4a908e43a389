/*
 * Tweens a rectangle's anchored position to a target that GetTargetPos works out from the fields.
 * Prepare and PlayInstant jump to the start and the end instead, each killing the running tween
 * first so that it cannot move the rectangle again.
 */
#include "Scripts/UI/Animation/UIAnimationMoveTo.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UIAnimationMoveTo::OnCreate() {
    if (!rectTrans) rectTrans = Object().GetComponent<engine::UiRect>();
}

// The offset counts from startAnchorPos, not from where the rectangle is: a start of (0, -50) and
// an offset of (0, 200) give (0, 150).
engine::Vec2 UIAnimationMoveTo::GetTargetPos() const {
    return endPosWithOffset ? startAnchorPos + offsetToEnd : endAnchorPos;
}

void UIAnimationMoveTo::SetToStartPos() {
    if (rectTrans) rectTrans->SetAnchoredPosition(startAnchorPos);
}

void UIAnimationMoveTo::Prepare() {
    UIAnimationBase::Prepare();
    SetToStartPos();
}

void UIAnimationMoveTo::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!rectTrans) return;
    // Without this jump the tween starts from the current position, while the target stays the
    // same.
    if (needMoveFromStart) SetToStartPos();
    auto t = engine::Tweens::To(rectTrans.Get(), &engine::UiRect::AnchoredPosition,
                                &engine::UiRect::SetAnchoredPosition, GetTargetPos(), animTime);
    Store(ApplyEasing(t, animEaseType, animCurve));
}

void UIAnimationMoveTo::PlayInstant() {
    UIAnimationBase::PlayInstant();
    if (rectTrans) rectTrans->SetAnchoredPosition(GetTargetPos());
}

void UIAnimationMoveTo::Describe(engine::Fields<UIAnimationMoveTo>& f) {
    f.Inherit<UIAnimationBase>();
    f("rectTrans", &UIAnimationMoveTo::rectTrans)("startAnchorPos", &UIAnimationMoveTo::startAnchorPos);
    f("needMoveFromStart", &UIAnimationMoveTo::needMoveFromStart);
    f("endPosWithOffset", &UIAnimationMoveTo::endPosWithOffset)("offsetToEnd", &UIAnimationMoveTo::offsetToEnd);
    f("endAnchorPos", &UIAnimationMoveTo::endAnchorPos)("animEaseType", &UIAnimationMoveTo::animEaseType);
    f("animCurve", &UIAnimationMoveTo::animCurve);
    f.Method("SetToStartPos", &UIAnimationMoveTo::SetToStartPos);
}

ENGINE_REGISTER(UIAnimationMoveTo);
