#pragma once
#include "Scripts/Gameplay/Interact/BasePickableItem.h"

class InteractableCollider;

// The garden's basketball: carried in both hands and thrown at the hoop or at the father.
class Basketball : public BasePickableItem {
public:
    CarryType carryType = CarryType::HoldBasketball;
    // The extra collider the hands aim at; hidden while someone else holds the ball.
    engine::Ref<::InteractableCollider> InteractableCollider;

    CarryType GetCarryType() override { return carryType; }
    bool IsCanThrow() override { return true; }
    // Shows or hides the interactable collider (on a child of the ball).
    void SetInteractableColliderActive(bool active);

    static void Describe(engine::Fields<Basketball>& f);
};
