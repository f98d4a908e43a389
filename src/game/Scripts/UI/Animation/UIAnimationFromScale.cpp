/*
 * Scales a target object, by default its own, from initScale to endScale. PlayAnim sets the
 * starting scale at once, then hands the base either one uniform tween or a sequence of two axis
 * tweens. Without a target, only the base's part of PlayAnim runs.
 */
#include "Scripts/UI/Animation/UIAnimationFromScale.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void UIAnimationFromScale::OnCreate() {
    if (!tweenTarget) tweenTarget = &Object();
}

void UIAnimationFromScale::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!tweenTarget) return;
    engine::Transform& t = tweenTarget->GetTransform();
    t.SetLocalScale({initScale, initScale, 1});
    if (!separateAxisAnim) {
        auto s = engine::Tweens::Scale(t, endScale, animTime);
        Store(ApplyEasing(s, easeType, animCurve));
        return;
    }
    // Each axis gets its own easing before the two are combined. Join starts y together with x,
    // and the sequence is stored as a single tween because the base keeps just one; its delay and
    // callbacks therefore apply once to the pair.
    auto x = engine::Tweens::ScaleX(t, endScale, animTime);
    ApplyEasing(x, animXEaseType, animXAxisCurve);
    auto y = engine::Tweens::ScaleY(t, endScale, animTime);
    ApplyEasing(y, animYEaseType, animYAxisCurve);
    engine::Sequence both = engine::Tweens::NewSequence();
    both.Append(x).Join(y).SetTarget(&t);
    Store(both);
}

// The tween is killed first so that it cannot overwrite the scale of 1 set here, which does not
// depend on endScale.
void UIAnimationFromScale::Kill() {
    UIAnimationBase::Kill();
    if (tweenTarget) tweenTarget->GetTransform().SetLocalScale(engine::Vec3(1));
}

void UIAnimationFromScale::SetToInitScale() {
    if (tweenTarget) tweenTarget->GetTransform().SetLocalScale(engine::Vec3(0));
}

void UIAnimationFromScale::Describe(engine::Fields<UIAnimationFromScale>& f) {
    f.Inherit<UIAnimationBase>();
    f("tweenTarget", &UIAnimationFromScale::tweenTarget)("initScale", &UIAnimationFromScale::initScale);
    f("endScale", &UIAnimationFromScale::endScale)("separateAxisAnim", &UIAnimationFromScale::separateAxisAnim);
    f("easeType", &UIAnimationFromScale::easeType)("animCurve", &UIAnimationFromScale::animCurve);
    f("animXEaseType", &UIAnimationFromScale::animXEaseType)("animXAxisCurve", &UIAnimationFromScale::animXAxisCurve);
    f("animYEaseType", &UIAnimationFromScale::animYEaseType)("animYAxisCurve", &UIAnimationFromScale::animYAxisCurve);
    f.Method("SetToInitScale", &UIAnimationFromScale::SetToInitScale);
}

ENGINE_REGISTER(UIAnimationFromScale);
