#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"

// The sister's poses: clips on her action layer, her face and fever on her animator, and the cup
// she drinks from in bed.
class SisterAnimation : public CharacterAnimationBase {
public:
    // Seconds after the sleep clip starts that her eyes close, on unscaled time.
    static constexpr float kCloseEyesDelay = 0.5f;

    engine::Ref<engine::Animator> animator;
    engine::ClipTransition sleep;
    engine::ClipTransition wakeUp;
    engine::ClipTransition sitIdle;
    engine::ClipTransition sitPhoneIdle;
    engine::ClipTransition eating;
    engine::ClipTransition study;
    engine::ClipTransition waving;
    engine::ClipTransition bedIdle;
    engine::ClipTransition toyIdle;
    engine::ClipTransition bedDrinkWater;
    // In bed with open eyes; the sleep clip when unset.
    engine::ClipTransition lying;
    engine::ClipTransition bathroom;
    engine::ClipTransition climb;
    // Ill in bed, while "IsFever" is on; her bed idle when unset.
    engine::ClipTransition fever;
    engine::ClipTransition fixHair;
    // The cup in her hand while she drinks in bed; hidden otherwise.
    engine::Ref<engine::SceneObject> waterCup;

    void SitIdle() { Action(sitIdle, false); }
    void SitPhoneIdle() { Action(sitPhoneIdle, false); }
    void Eating() { Action(eating, false); }
    void Study() { Action(study, false); }
    void Waving() { Action(waving, false); }
    void BedIdle() { Action(bedIdle, false); }
    void ToyIdle() { Action(toyIdle, false); }
    void Bathroom() { Action(bathroom, false); }
    void Climb() { Action(climb, false); }
    void FixHair() { Action(fixHair, false); }
    // The sleep clip now; her eyes close (the "Sleep" trigger) a moment later, also while the
    // game is paused.
    void Sleep();
    // In bed with open eyes.
    void Lying();
    // Eyes open and the wake-up clip; at its end the action pose fades out and `onWokeUp` runs.
    void WakeUp(std::function<void()> onWokeUp);
    void EyeAwake();
    void Smile();
    // "IsFever" on or off; on, the fever clip plays when there is one.
    void SetFever(bool isFever);
    // The cup shown and the drinking clip; at its end the cup goes and she idles in bed.
    void BedDrinkWater();

    void OnCreate() override;
    static void Describe(engine::Fields<SisterAnimation>& f);

private:
    void SetTrigger(int id);
    engine::Tween _closeEyes;
};
