#pragma once

class IInteractableLoadableItem;
class InteractableItemConfig;

// A package that holds items to unload.
class IInteractableContainer {
public:
    virtual ~IInteractableContainer() = default;
    virtual void Unload(IInteractableLoadableItem* item) = 0;
    virtual bool CheckContains(InteractableItemConfig* itemConfig) = 0;
};
