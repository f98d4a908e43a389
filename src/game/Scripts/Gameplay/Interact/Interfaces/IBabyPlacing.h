#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// A place that can hold the baby.
class IBabyPlacing : public virtual IInteractable {
public:
    virtual bool IsBabyInside() = 0;
    virtual void SetIsBabyInside(bool value) = 0;
};
