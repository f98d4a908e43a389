#include "Scripts/Gameplay/Animation/FatherAnimation.h"

#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void FatherAnimation::Sleep() {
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
    if (engine::Animator* a = animator.Get()) a->SetFloat(AnimatorParam::IdleIndex, static_cast<float>(index));
}

void FatherAnimation::Describe(engine::Fields<FatherAnimation>& f) {
    f("animator", &FatherAnimation::animator)("numberOfIdleAnimation", &FatherAnimation::numberOfIdleAnimation);
}

ENGINE_REGISTER(FatherAnimation);
