#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"

// Dirt that can be cleaned away.
class ICleanable : public virtual IGameObject {
public:
    virtual bool IsClean() = 0;
    virtual void GetCleaned() = 0;
};
