/*
 * Drives the father through two channels: body poses are clips on the action layer, while his face
 * and idle choice are animator parameters. A missing animator skips only the parameter step, so
 * the clips do not depend on it.
 */
#include "Scripts/Gameplay/Animation/FatherAnimation.h"

#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void FatherAnimation::Sleep() {
    Action(sleep, false);
    // Set whether or not the clip could play, since Action's result is not looked at.
    if (engine::Animator* a = animator.Get()) a->SetTrigger(AnimatorParam::Sleep);
}

void FatherAnimation::EyeAwake() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(AnimatorParam::Awake);
}

void FatherAnimation::Smile() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(AnimatorParam::Smile);
}

void FatherAnimation::RandomIdle() {
    const int index = engine::Random::Global().Range(0, numberOfIdleAnimation);
    // The draw is a whole number, cast because IdleIndex is a float parameter: a draw of 2 is sent
    // as 2.0.
    if (engine::Animator* a = animator.Get()) a->SetFloat(AnimatorParam::IdleIndex, static_cast<float>(index));
}

void FatherAnimation::Describe(engine::Fields<FatherAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("animator", &FatherAnimation::animator)("sitIdle", &FatherAnimation::sitIdle)("eating", &FatherAnimation::eating);
    f("sleep", &FatherAnimation::sleep)("waving", &FatherAnimation::waving);
    f("sitPhoneIdle", &FatherAnimation::sitPhoneIdle)("working", &FatherAnimation::working);
    f("basketballIdle", &FatherAnimation::basketballIdle)("basketballThrow", &FatherAnimation::basketballThrow);
    f("drinkingCoffee", &FatherAnimation::drinkingCoffee);
    f("numberOfIdleAnimation", &FatherAnimation::numberOfIdleAnimation);
}

ENGINE_REGISTER(FatherAnimation);
