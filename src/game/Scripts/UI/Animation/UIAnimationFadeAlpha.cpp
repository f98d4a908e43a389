/*
 * Drives a group's alpha with one tween, either once or in an endless loop, for this class and its
 * looping subclass. A group set beforehand wins over the one OnCreate looks up; with neither,
 * playing raises startEvent and builds no tween.
 */
#include "Scripts/UI/Animation/UIAnimationFadeAlpha.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UIAnimationFadeAlpha::OnCreate() {
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::UiGroup>();
}

void UIAnimationFadeAlpha::Fade(bool loop) {
    UIAnimationBase::PlayAnim();
    if (!canvasGroup) return;
    // The base killed only its own stored tween; this also stops others that target the group and
    // would fight over its alpha.
    engine::Tweens::Kill(canvasGroup.Get());
    canvasGroup->alpha = startAlpha;
    auto t = engine::Tweens::To(canvasGroup.Get(), &engine::UiGroup::alpha, endAlpha, animTime);
    if (loop) t.SetLoops(-1, engine::LoopType::Yoyo);
    Store(ApplyEasing(t, animEaseType, animCurve));
}

void UIAnimationFadeAlpha::Describe(engine::Fields<UIAnimationFadeAlpha>& f) {
    f.Inherit<UIAnimationBase>();
    f("canvasGroup", &UIAnimationFadeAlpha::canvasGroup)("startAlpha", &UIAnimationFadeAlpha::startAlpha);
    f("endAlpha", &UIAnimationFadeAlpha::endAlpha)("animEaseType", &UIAnimationFadeAlpha::animEaseType);
    f("animCurve", &UIAnimationFadeAlpha::animCurve);
}

ENGINE_REGISTER(UIAnimationFadeAlpha);
