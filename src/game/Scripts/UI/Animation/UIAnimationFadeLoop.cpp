/*
 * Loops a group's alpha towards endAlpha and back, starting from the current alpha. PlayAnim does
 * not apply startAlpha; only Kill does.
 */
#include "Scripts/UI/Animation/UIAnimationFadeLoop.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UIAnimationFadeLoop::OnCreate() {
    if (!canvasGroup) canvasGroup = Object().GetComponent<engine::UiGroup>();
}

void UIAnimationFadeLoop::PlayAnim() {
    UIAnimationBase::PlayAnim();
    if (!canvasGroup) return;
    auto t = engine::Tweens::To(canvasGroup.Get(), &engine::UiGroup::alpha, endAlpha, animTime);
    t.SetEase(easeType).SetLoops(-1, engine::LoopType::Yoyo);
    Store(t);
}

void UIAnimationFadeLoop::Kill() {
    UIAnimationBase::Kill();
    if (canvasGroup) canvasGroup->alpha = startAlpha;
}

// Kills the tween directly rather than through Kill, which would reset the alpha. Stopped at 0.4,
// the next play with endAlpha 1 loops between 0.4 and 1.
void UIAnimationFadeLoop::OnDisable() { tween.Kill(); }

void UIAnimationFadeLoop::Describe(engine::Fields<UIAnimationFadeLoop>& f) {
    f.Inherit<UIAnimationBase>();
    f("canvasGroup", &UIAnimationFadeLoop::canvasGroup)("startAlpha", &UIAnimationFadeLoop::startAlpha);
    f("endAlpha", &UIAnimationFadeLoop::endAlpha)("easeType", &UIAnimationFadeLoop::easeType);
}

ENGINE_REGISTER(UIAnimationFadeLoop);
