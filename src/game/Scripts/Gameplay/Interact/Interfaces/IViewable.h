#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"

// Told when the crosshair starts and stops resting on it.
class IViewable : public virtual IGameObject {
public:
    virtual void View(bool viewing) = 0;
};
