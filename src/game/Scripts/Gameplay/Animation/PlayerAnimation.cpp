#include "Scripts/Gameplay/Animation/PlayerAnimation.h"

#include "engine/content/Fields.h"

void PlayerAnimation::OnCreate() {
    CharacterAnimationBase::OnCreate();
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PlayerAnimation::PickItem(CarryType carryType) {
    engine::Animator* a = animator.Get();
    if (!a) return;
    a->SetInt("HandPickIndex", static_cast<int>(carryType));
    switch (carryType) {
        case CarryType::RightHandLoose:
        case CarryType::RightHold:
        case CarryType::RightHandTight:
        case CarryType::FireExtinguish:
        case CarryType::NerfGun:
            a->SetTrigger("PickRightHand");
            break;
        case CarryType::TwoHand:
        case CarryType::TwoHandHold:
        case CarryType::HoldBasketball:
            a->SetTrigger("PickTwoHand");
            break;
        case CarryType::TwoHandRide:
            break;
    }
}

void PlayerAnimation::ReleaseItem() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Release");
}

void PlayerAnimation::Describe(engine::Fields<PlayerAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("animator", &PlayerAnimation::animator);
}

ENGINE_REGISTER(PlayerAnimation);
