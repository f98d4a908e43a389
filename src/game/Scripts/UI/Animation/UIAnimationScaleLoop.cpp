/*
 * Pulses tweenTarget, or the component's own object when none is set, and puts the scale back at 1
 * when killed.
 */
#include "Scripts/UI/Animation/UIAnimationScaleLoop.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void UIAnimationScaleLoop::OnCreate() {
    if (!tweenTarget) tweenTarget = &Object();
}

void UIAnimationScaleLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!tweenTarget) return;
    engine::Transform& t = tweenTarget->GetTransform();
    // OnDisable can leave the scale mid-pulse, so it is reset before the tween is made; otherwise
    // the next pulse would swing from that leftover size instead of 1.
    t.SetLocalScale(engine::Vec3(1));
    auto s = engine::Tweens::Scale(t, maxScale, animTime);
    s.SetEase(easeType).SetLoops(-1, engine::LoopType::Yoyo);
    Store(s, false);
}

void UIAnimationScaleLoop::Kill() {
    UIAnimationBase::Kill();
    if (tweenTarget) tweenTarget->GetTransform().SetLocalScale(engine::Vec3(1));
}

void UIAnimationScaleLoop::OnDisable() { tween.Kill(); }

void UIAnimationScaleLoop::Describe(engine::Fields<UIAnimationScaleLoop>& f) {
    f.Inherit<UIAnimationBase>();
    f("tweenTarget", &UIAnimationScaleLoop::tweenTarget)("maxScale", &UIAnimationScaleLoop::maxScale);
    f("easeType", &UIAnimationScaleLoop::easeType);
}

ENGINE_REGISTER(UIAnimationScaleLoop);
