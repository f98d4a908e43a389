#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

// The father's poses: clips on his action layer, and his face and idle parameters on his animator.
class FatherAnimation : public CharacterAnimationBase {
public:
    // The animator of his model, for the triggers and the idle index.
    engine::Ref<engine::Animator> animator;
    engine::ClipTransition sitIdle;
    engine::ClipTransition eating;
    engine::ClipTransition sleep;
    engine::ClipTransition waving;
    engine::ClipTransition sitPhoneIdle;
    engine::ClipTransition working;
    engine::ClipTransition basketballIdle;
    engine::ClipTransition basketballThrow;
    engine::ClipTransition drinkingCoffee;
    // How many idle poses "IdleIndex" chooses among.
    int numberOfIdleAnimation = 1;

    void SitIdle() { Action(sitIdle, false); }
    void SitPhoneIdle() { Action(sitPhoneIdle, false); }
    void Eating() { Action(eating, false); }
    void Waving() { Action(waving, false); }
    void Working() { Action(working, false); }
    void BasketballIdle() { Action(basketballIdle, false); }
    void DrinkingCoffee() { Action(drinkingCoffee, false); }
    // The throw ends by itself.
    void BasketballThrow() { Action(basketballThrow, true); }
    // The sleep clip and the "Sleep" trigger.
    void Sleep();
    void EyeAwake();
    void Smile();
    // "IdleIndex" to one of the idle poses at random.
    void RandomIdle();

    static void Describe(engine::Fields<FatherAnimation>& f);
};
