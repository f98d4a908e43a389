/*
 * Plays a button's show, hide, press and release as tweens on two targets: the scale of its
 * transform and the alpha of its group. Each animation first kills the tweens on the targets it is
 * about to drive, so the latest call wins and two tweens do not pull at one value. Every tween
 * passes through Timed, which picks its clock, and ApplyEasing, which picks its curve. Show and
 * hide report their end through a callback, which hangs on a single tween.
 */
#include "Scripts/UI/Animation/ButtonAnim.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/UI/Kit/QLButton.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace T = engine::Tweens;

// Returns the same tween so the call can sit inside ApplyEasing. On unscaled time the button still
// moves while the game's time scale is zero.
template <class Tw>
Tw& ButtonAnim::Timed(Tw& tween) const {
    if (unscaleTime) tween.SetUpdate(engine::TweenUpdate::UnscaledTime);
    return tween;
}

void ButtonAnim::OnCreate() {
    _qlBtn = Object().GetComponent<QLButton>();
    _canvasGroup = Object().GetComponent<engine::UiGroup>();
    // A button that already has an animation keeps it, along with its own transition.
    if (_qlBtn && !_qlBtn->buttonAnim) {
        _qlBtn->transition = engine::SelectableTransition::None;
        _qlBtn->buttonAnim = this;
    }
}

// An object without a QLButton counts as interactable, so it still answers presses.
bool ButtonAnim::Interactable() const { return !_qlBtn || _qlBtn->IsInteractable(); }

void ButtonAnim::ShowAnim(std::function<void()> onComplete) {
    engine::Transform& t = GetTransform();
    // The resting look, alpha 1 and scale 1, is restored before the type is examined, so a show
    // without animation still undoes an earlier hide that ended at scale 0.
    if (_canvasGroup) {
        T::Kill(_canvasGroup.Get());
        _canvasGroup->alpha = 1;
    }
    T::Kill(&t);
    t.SetLocalScale(engine::Vec3(1));
    // Calling an empty std::function throws, so the wrapper lets callers pass none.
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    // A fade with nothing to fade is no animation, so the caller still hears the end.
    if (showAnimType == ShowAnimType::None || (showAnimType == ShowAnimType::FadeIn && !_canvasGroup)) {
        done();
        return;
    }
    if (showAnimType == ShowAnimType::FadeIn) {
        _canvasGroup->alpha = 0;
        auto fade = T::To(_canvasGroup.Get(), &engine::UiGroup::alpha, 1.0f, showAnimTime);
        ApplyEasing(Timed(fade), showAnimEasingType, showAnimCurve).OnComplete(done);
        return;
    }
    // Just FromScale gets this far. The fade takes three quarters of the time, so the button is
    // opaque before it stops growing: 0.35 s of scaling goes with about 0.26 s of fading.
    if (_canvasGroup) {
        _canvasGroup->alpha = 0;
        auto fade = T::To(_canvasGroup.Get(), &engine::UiGroup::alpha, 1.0f, 0.75f * showAnimTime);
        ApplyEasing(Timed(fade), showAnimEasingType, showAnimCurve);
    }
    t.SetLocalScale(engine::Vec3(initScale));
    if (separateAxisShowAnim) {
        auto x = T::ScaleX(t, 1, showAnimTime);
        // Both axes take the same time, so one of them carries done; on both it would run twice.
        ApplyEasing(Timed(x), showAnimXAxisEasingType, showAnimXAxisCurve).OnComplete(done);
        auto y = T::ScaleY(t, 1, showAnimTime);
        ApplyEasing(Timed(y), showAnimYAxisEasingType, showAnimYAxisCurve);
    } else {
        auto s = T::Scale(t, engine::Vec3(1), showAnimTime);
        ApplyEasing(Timed(s), showAnimEasingType, showAnimCurve).OnComplete(done);
    }
}

// Changes alpha and scale but leaves the object active, so switching it off is up to the caller.
void ButtonAnim::HideAnim(std::function<void()> onComplete) {
    engine::Transform& t = GetTransform();
    if (_canvasGroup) T::Kill(_canvasGroup.Get());
    // Unlike ShowAnim, this does not reset the scale: a button hidden while pressed shrinks from
    // where it stands, say 0.95.
    T::Kill(&t);
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    if (hideAnimType == HideAnimType::None || (hideAnimType == HideAnimType::FadeOut && !_canvasGroup)) {
        done();
        return;
    }
    if (hideAnimType == HideAnimType::FadeOut) {
        _canvasGroup->alpha = 1;
        auto fade = T::To(_canvasGroup.Get(), &engine::UiGroup::alpha, 0.0f, hideAnimTime);
        ApplyEasing(Timed(fade), hideAnimEasingType, hideAnimCurve).OnComplete(done);
        return;
    }
    // ToScale fades alongside the scaling and ends first, so done again waits for the scale tween.
    if (_canvasGroup) {
        _canvasGroup->alpha = 1;
        auto fade = T::To(_canvasGroup.Get(), &engine::UiGroup::alpha, 0.0f, 0.75f * hideAnimTime);
        ApplyEasing(Timed(fade), hideAnimEasingType, hideAnimCurve);
    }
    if (separateAxisHideAnim) {
        auto x = T::ScaleX(t, targetScale, hideAnimTime);
        ApplyEasing(Timed(x), hideAnimXAxisEasingType, hideAnimXAxisCurve).OnComplete(done);
        auto y = T::ScaleY(t, targetScale, hideAnimTime);
        ApplyEasing(Timed(y), hideAnimYAxisEasingType, hideAnimYAxisCurve);
    } else {
        auto s = T::Scale(t, engine::Vec3(targetScale), hideAnimTime);
        ApplyEasing(Timed(s), hideAnimEasingType, hideAnimCurve).OnComplete(done);
    }
}

void ButtonAnim::OnPointerDown(engine::PointerEvent&) {
    if (!Interactable() || pressAnimType != PressAnimType::Scale) return;
    engine::Transform& t = GetTransform();
    // A press in the middle of a show or hide stops that scaling and goes on from the current
    // size.
    T::Kill(&t);
    auto s = T::Scale(t, engine::Vec3(pressedTargetScale.x, pressedTargetScale.y, 1), pressAnimTime);
    ApplyEasing(Timed(s), pressAnimEasingType, pressAnimCurve);
}

void ButtonAnim::OnPointerUp(engine::PointerEvent&) {
    if (!Interactable()) return;
    if (pressAnimType == PressAnimType::Scale) {
        engine::Transform& t = GetTransform();
        T::Kill(&t);
        // Aims at 1 however far the press got, so a quick tap that reached 0.98 returns from
        // there.
        auto s = T::Scale(t, engine::Vec3(1), releaseAnimTime);
        ApplyEasing(Timed(s), releaseAnimEasingType, releaseAnimCurve);
    }
    // Outside the type check, so a button without a press animation is still heard.
    AudioAssistant::Shot(btnSound);
}

// Each curve is registered beside its easing type because ApplyEasing reads it just when that type
// is Custom.
void ButtonAnim::Describe(engine::Fields<ButtonAnim>& f) {
    f("btnSound", &ButtonAnim::btnSound)("unscaleTime", &ButtonAnim::unscaleTime);
    f("showAnimType", &ButtonAnim::showAnimType)("showAnimTime", &ButtonAnim::showAnimTime);
    f("initScale", &ButtonAnim::initScale)("separateAxisShowAnim", &ButtonAnim::separateAxisShowAnim);
    f("showAnimEasingType", &ButtonAnim::showAnimEasingType)("showAnimCurve", &ButtonAnim::showAnimCurve);
    f("showAnimXAxisEasingType", &ButtonAnim::showAnimXAxisEasingType);
    f("showAnimXAxisCurve", &ButtonAnim::showAnimXAxisCurve);
    f("showAnimYAxisEasingType", &ButtonAnim::showAnimYAxisEasingType);
    f("showAnimYAxisCurve", &ButtonAnim::showAnimYAxisCurve);
    f("pressAnimType", &ButtonAnim::pressAnimType)("pressAnimTime", &ButtonAnim::pressAnimTime);
    f("releaseAnimTime", &ButtonAnim::releaseAnimTime)("pressedTargetScale", &ButtonAnim::pressedTargetScale);
    f("pressAnimEasingType", &ButtonAnim::pressAnimEasingType)("pressAnimCurve", &ButtonAnim::pressAnimCurve);
    f("releaseAnimEasingType", &ButtonAnim::releaseAnimEasingType);
    f("releaseAnimCurve", &ButtonAnim::releaseAnimCurve);
    f("hideAnimType", &ButtonAnim::hideAnimType)("hideAnimTime", &ButtonAnim::hideAnimTime);
    f("targetScale", &ButtonAnim::targetScale)("separateAxisHideAnim", &ButtonAnim::separateAxisHideAnim);
    f("hideAnimEasingType", &ButtonAnim::hideAnimEasingType)("hideAnimCurve", &ButtonAnim::hideAnimCurve);
    f("hideAnimXAxisEasingType", &ButtonAnim::hideAnimXAxisEasingType);
    f("hideAnimXAxisCurve", &ButtonAnim::hideAnimXAxisCurve);
    f("hideAnimYAxisEasingType", &ButtonAnim::hideAnimYAxisEasingType);
    f("hideAnimYAxisCurve", &ButtonAnim::hideAnimYAxisCurve);
}

ENGINE_REGISTER(ButtonAnim);
