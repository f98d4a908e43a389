#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// A plant that can be watered.
class ICanBeWater : public virtual IInteractable {
public:
    virtual void GetWater() = 0;
    // A water amount.
    virtual void GetWater(float point) = 0;
};
