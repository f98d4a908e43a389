#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/ICleanable.h"

// Dirt the garden hose washes away bit by bit.
class ISprayerCleanable : public virtual ICleanable {
public:
    virtual void GetSprayCleaned(float value) = 0;
};
