#include "Scripts/UI/Animation/UIAnimationFadeAlphaLoop.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UIAnimationFadeAlphaLoop::OnCreate() {
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::UiGroup>();
}

void UIAnimationFadeAlphaLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!canvasGroup) return;
    engine::Tweens::Kill(canvasGroup.Get());
    canvasGroup->alpha = startAlpha;
    auto t = engine::Tweens::To(canvasGroup.Get(), &engine::UiGroup::alpha, endAlpha, animTime);
    t.SetLoops(-1, engine::LoopType::Yoyo);
    Store(ApplyEasing(t, animEaseType, animCurve));
}

void UIAnimationFadeAlphaLoop::Describe(engine::Fields<UIAnimationFadeAlphaLoop>& f) {
    f.Inherit<UIAnimationBase>();
    f("canvasGroup", &UIAnimationFadeAlphaLoop::canvasGroup)("startAlpha", &UIAnimationFadeAlphaLoop::startAlpha);
    f("endAlpha", &UIAnimationFadeAlphaLoop::endAlpha)("animEaseType", &UIAnimationFadeAlphaLoop::animEaseType);
    f("animCurve", &UIAnimationFadeAlphaLoop::animCurve);
}

ENGINE_REGISTER(UIAnimationFadeAlphaLoop);
