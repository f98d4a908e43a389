/*
 * Holds the one running tween of a UI animation and the steps its subclasses share. A subclass's
 * PlayAnim calls the base version first, which kills the old tween and raises startEvent, then
 * builds its own tween and passes it to Store. Store wires the delay, clock and callbacks and
 * keeps the tween, so the later Kill, Complete and IsPlaying act on it.
 */
#include "Scripts/UI/Animation/UIAnimationBase.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "engine/content/Fields.h"

void UIAnimationBase::Prepare() { tween.Kill(); }

void UIAnimationBase::PlayAnim() {
    tween.Kill();
    startEvent.Invoke();
}

void UIAnimationBase::PlayInstant() { tween.Kill(); }

void UIAnimationBase::Kill() { tween.Kill(); }

// Does nothing when no tween is playing, so it can be called on an idle animation.
void UIAnimationBase::Complete() {
    if (IsPlaying()) tween.Complete();
}

bool UIAnimationBase::IsPlaying() const { return tween && tween.IsActive() && tween.IsPlaying(); }

void UIAnimationBase::OnAnimStart() {
    animStartEvent.Invoke();
    if (startSound != TypeSound::None) AudioAssistant::Shot(startSound);
}

void UIAnimationBase::OnAnimComplete() { animCompleteEvent.Invoke(); }

// PlayAnim is virtual, so this starts the subclass's animation each time the element is enabled.
void UIAnimationBase::OnEnable() {
    if (isShowOnEnable) PlayAnim();
}

void UIAnimationBase::Store(engine::Tween t, bool start) {
    engine::Ref<UIAnimationBase> self = this;
    t.SetDelay(delayAnimTime).OnComplete([self] {
        if (self) self->OnAnimComplete();
    });
    if (unscaleTime) t.SetUpdate(engine::TweenUpdate::UnscaledTime);
    // With start false, neither animStartEvent nor startSound is triggered by this tween.
    if (start) {
        t.OnStart([self] {
            if (self) self->OnAnimStart();
        });
    }
    tween = std::move(t);
}

void UIAnimationBase::Describe(engine::Fields<UIAnimationBase>& f) {
    f("description", &UIAnimationBase::description)("isShowOnEnable", &UIAnimationBase::isShowOnEnable);
    f("animTime", &UIAnimationBase::animTime)("delayAnimTime", &UIAnimationBase::delayAnimTime);
    f("unscaleTime", &UIAnimationBase::unscaleTime)("startSound", &UIAnimationBase::startSound);
    f("hasEvents", &UIAnimationBase::hasEvents)("startEvent", &UIAnimationBase::startEvent);
    f("animStartEvent", &UIAnimationBase::animStartEvent)("animCompleteEvent", &UIAnimationBase::animCompleteEvent);
    f.Method("PlayAnim", &UIAnimationBase::PlayAnim)
        .Method("Prepare", &UIAnimationBase::Prepare)
        .Method("PlayInstant", &UIAnimationBase::PlayInstant)
        .Method("Kill", &UIAnimationBase::Kill)
        .Method("Complete", &UIAnimationBase::Complete);
}

ENGINE_REGISTER(UIAnimationBase);
