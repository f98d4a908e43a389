/*
 * Tweens a given object's scale to tweenEnd, optionally from a set start and along a curve.
 */
#include "Scripts/Utils/Helper/TransformScaleHelper.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void TransformScaleHelper::TweenScale(engine::SceneObject* target) {
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    // Two tweens on one transform would both write its scale.
    engine::Tweens::Kill(&t);
    // With the default start and end, an object at 0.5 grows from 0 to 1 after the jump, and from
    // 0.5 to 1 without it.
    if (tweenFromStart) t.SetLocalScale(tweenStart);
    engine::Tween tween = engine::Tweens::Scale(t, tweenEnd, tweenDuration);
    if (useTweenCurve) tween.SetEase(tweenCurve);
}

void TransformScaleHelper::Describe(engine::Fields<TransformScaleHelper>& f) {
    f("tweenFromStart", &TransformScaleHelper::tweenFromStart)("tweenStart", &TransformScaleHelper::tweenStart);
    f("tweenEnd", &TransformScaleHelper::tweenEnd)("tweenDuration", &TransformScaleHelper::tweenDuration);
    f("useTweenCurve", &TransformScaleHelper::useTweenCurve)("tweenCurve", &TransformScaleHelper::tweenCurve);
    f.Method("TweenScale", &TransformScaleHelper::TweenScale);
}

ENGINE_REGISTER(TransformScaleHelper);
