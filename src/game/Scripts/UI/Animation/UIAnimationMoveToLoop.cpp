/*
 * Moves a target object, by default its own, between initLocalPos and targetLocalPos in an endless
 * back-and-forth tween. Each play begins at initLocalPos, and Kill returns there, so stopping or
 * disabling leaves no offset behind.
 */
#include "Scripts/UI/Animation/UIAnimationMoveToLoop.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void UIAnimationMoveToLoop::OnCreate() {
    if (!tweenTarget) tweenTarget = &Object();
}

void UIAnimationMoveToLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!tweenTarget) return;
    engine::Transform& t = tweenTarget->GetTransform();
    t.SetLocalPosition(initLocalPos);
    auto move = engine::Tweens::LocalMove(t, targetLocalPos, animTime);
    move.SetEase(easeType).SetLoops(-1, engine::LoopType::Yoyo);
    // Passing false leaves out the start callback, so this loop raises no animStartEvent and plays
    // no startSound; startEvent is still raised by the base.
    Store(move, false);
}

void UIAnimationMoveToLoop::Kill() {
    UIAnimationBase::Kill();
    if (tweenTarget) tweenTarget->GetTransform().SetLocalPosition(initLocalPos);
}

void UIAnimationMoveToLoop::OnDisable() { Kill(); }

void UIAnimationMoveToLoop::Describe(engine::Fields<UIAnimationMoveToLoop>& f) {
    f.Inherit<UIAnimationBase>();
    f("tweenTarget", &UIAnimationMoveToLoop::tweenTarget)("targetLocalPos", &UIAnimationMoveToLoop::targetLocalPos);
    f("initLocalPos", &UIAnimationMoveToLoop::initLocalPos)("easeType", &UIAnimationMoveToLoop::easeType);
}

ENGINE_REGISTER(UIAnimationMoveToLoop);
