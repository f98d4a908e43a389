#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "engine/anim/Animator.h"

// The player's carry gestures on its animator. Only what the item framework calls is here; the
// one-shot household clips and the carry rigs come with the player's body.
class PlayerAnimation : public CharacterAnimationBase {
public:
    engine::Ref<engine::Animator> animator;

    // Sets "HandPickIndex" and the one- or two-hand pick trigger (none for a ride).
    void PickItem(CarryType carryType);
    void ReleaseItem();
    // Switches every carry rig off (there are none without the player's body).
    void DisableAllCarryIK() {}

    void OnCreate() override;
    static void Describe(engine::Fields<PlayerAnimation>& f);
};
