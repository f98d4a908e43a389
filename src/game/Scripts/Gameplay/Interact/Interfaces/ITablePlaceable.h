#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/scene/Transform.h"

// Goes onto the eating table.
class ITablePlaceable : public virtual IInteractable {
public:
    virtual void GetPlace(engine::Transform* placePoint) = 0;
};
