/*
 * Interface by which an item is tested for eating, eaten and classified.
 */
#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/InteractEnums.h"

class InteractData;

// Food or drink the player can take.
class IEatable {
public:
    virtual ~IEatable() = default;
    virtual bool CanEat() = 0;
    // onComplete may be empty, as IInteractable::TryUse passes nullptr, so test it before calling.
    virtual void Eat(InteractData* interactData, std::function<void()> onComplete) = 0;
    virtual EatType GetEatType() = 0;
    virtual bool IsItemForEating() = 0;
};
