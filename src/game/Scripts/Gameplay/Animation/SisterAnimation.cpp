/*
 * Poses the sister by starting clips through Action while her face and fever follow parameters of
 * her animator, so body and face are driven separately. Sleep leaves a delayed call in _closeEyes
 * that shuts her eyes later; Lying, WakeUp and EyeAwake kill it before they set Awake. Any new
 * method that opens her eyes has to do the same.
 */
#include "Scripts/Gameplay/Animation/SisterAnimation.h"

#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void SisterAnimation::OnCreate() {
    CharacterAnimationBase::OnCreate();
    // Hidden from the start, because otherwise the cup is put away only at the end of the drinking
    // clip.
    if (engine::SceneObject* cup = waterCup.Get()) cup->SetActive(false);
}

void SisterAnimation::SetTrigger(int id) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(id);
}

void SisterAnimation::Sleep() {
    Action(sleep, false);
    // A sleep started again restarts the wait rather than closing her eyes twice.
    _closeEyes.Kill();
    // The call comes half a second later, when she may be gone, so it holds a Ref and checks it.
    const engine::Ref<SisterAnimation> self = this;
    _closeEyes = engine::Tweens::DelayedCall(kCloseEyesDelay,
                                             [self] {
                                                 if (SisterAnimation* s = self.Get()) s->SetTrigger(AnimatorParam::Sleep);
                                             })
                     .SetUpdate(engine::TweenUpdate::UnscaledTime)
                     .SetLink(&Object());
}

void SisterAnimation::Lying() {
    // Killed before Awake is set: 0.2 s after Sleep the call is still 0.3 s away and would shut
    // the eyes again.
    _closeEyes.Kill();
    SetTrigger(AnimatorParam::Awake);
    Action(lying.IsValid() ? lying : sleep, false);
}

void SisterAnimation::WakeUp(std::function<void()> onWokeUp) {
    _closeEyes.Kill();
    SetTrigger(AnimatorParam::Awake);
    const engine::Ref<SisterAnimation> self = this;
    Action(wakeUp, true, [self, done = std::move(onWokeUp)] {
        // Ended before the callback, so that an action started by the callback is not the one
        // ended here. The callback runs even if the sister is gone.
        if (SisterAnimation* s = self.Get()) s->EndAction();
        if (done) done();
    });
}

void SisterAnimation::EyeAwake() {
    _closeEyes.Kill();
    SetTrigger(AnimatorParam::Awake);
}

void SisterAnimation::Smile() { SetTrigger(AnimatorParam::Smile); }

void SisterAnimation::SetFever(bool isFever) {
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorParam::IsFever, isFever);
    // Turning the fever off changes only the flag and leaves the current action as it is.
    if (isFever && fever.IsValid()) Action(fever, false);
}

void SisterAnimation::BedDrinkWater() {
    if (engine::SceneObject* cup = waterCup.Get()) cup->SetActive(true);
    const engine::Ref<SisterAnimation> self = this;
    Action(bedDrinkWater, true, [self] {
        SisterAnimation* s = self.Get();
        if (!s) return;
        if (engine::SceneObject* cup = s->waterCup.Get()) cup->SetActive(false);
        // Replaces the drinking pose with the bed idle, which has no end of its own.
        s->BedIdle();
    });
}

void SisterAnimation::Describe(engine::Fields<SisterAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("animator", &SisterAnimation::animator)("sleep", &SisterAnimation::sleep)("wakeUp", &SisterAnimation::wakeUp);
    f("sitIdle", &SisterAnimation::sitIdle)("sitPhoneIdle", &SisterAnimation::sitPhoneIdle);
    f("eating", &SisterAnimation::eating)("study", &SisterAnimation::study)("waving", &SisterAnimation::waving);
    f("bedIdle", &SisterAnimation::bedIdle)("toyIdle", &SisterAnimation::toyIdle);
    f("bedDrinkWater", &SisterAnimation::bedDrinkWater)("waterCup", &SisterAnimation::waterCup);
    f("lying", &SisterAnimation::lying)("bathroom", &SisterAnimation::bathroom)("climb", &SisterAnimation::climb);
    f("fever", &SisterAnimation::fever)("fixHair", &SisterAnimation::fixHair);
    f.Method("Sleep", &SisterAnimation::Sleep);
    f.Method("Smile", &SisterAnimation::Smile);
}

ENGINE_REGISTER(SisterAnimation);
