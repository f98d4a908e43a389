#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/anim/Animator.h"

// The father's poses: clips on his action layer and his face and idle parameters.
class FatherAnimation : public QLMonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;
    // How many idle poses "IdleIndex" chooses among.
    int numberOfIdleAnimation = 1;

    void SitIdle() {}
    void SitPhoneIdle() {}
    void Eating() {}
    void Waving() {}
    void Working() {}
    void BasketballIdle() {}
    void DrinkingCoffee() {}
    // The throw ends by itself.
    void BasketballThrow() {}
    // The sleep clip and the "Sleep" trigger.
    void Sleep();
    void EyeAwake();
    void Smile();
    // "IdleIndex" to one of the idle poses.
    void RandomIdle();
    void EndActionInstant() {}

    static void Describe(engine::Fields<FatherAnimation>& f);
};
