#pragma once
#include <string>

#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/core/Relay.h"
#include "engine/scene/Transform.h"

// An item the hands can carry, throw and drop.
class IPickable : public virtual IInteractable {
public:
    virtual CarryType GetCarryType() = 0;
    virtual std::string ItemId() = 0;
    virtual bool IsInHand() = 0;
    virtual void SetIsInHand(bool value) = 0;
    // Whether it may leave the hands by throw or drop at all.
    virtual bool IsCanThrow() = 0;
    // Whether the HUD offers the throw and drop buttons.
    virtual bool IsCanTriggerThrow() = 0;
    virtual bool IsCanTriggerDrop() = 0;
    // Into the hand container.
    virtual void Pick(engine::Transform* parent) = 0;
    // Leaves the in-hand state without moving the item.
    virtual void Unpick() = 0;
    virtual void Throw(engine::Transform* forwardTrans) = 0;
    virtual void Drop() = 0;
    // Raised for every item of the kind.
    virtual engine::Relay<>& PickedEvent() = 0;
    virtual engine::Relay<>& UnpickedEvent() = 0;
};
