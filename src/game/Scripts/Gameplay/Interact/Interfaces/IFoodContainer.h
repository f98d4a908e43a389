#pragma once

class InteractData;

// Puts its food into the fridge.
class IFoodContainer {
public:
    virtual ~IFoodContainer() = default;
    virtual void StorageFood(InteractData* interactData) = 0;
};
