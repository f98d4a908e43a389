#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/scene/Transform.h"

// An item a package unloads into a place.
class IInteractableLoadableItem : public virtual IInteractable {
public:
    virtual void HandleStartLoad() = 0;
    virtual void HandleEndLoad() = 0;
    // Where a container parents the item while loading it.
    virtual engine::Transform* GetLoadParent() = 0;
};
