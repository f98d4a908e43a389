#pragma once
#include "Scripts/Gameplay/Interact/InteractEnums.h"

class DishConfig;
class InteractData;

// Holds a dish that can be served, to the table or to one of the family.
class IDishContainer {
public:
    virtual ~IDishContainer() = default;
    virtual bool CanServe() = 0;
    virtual DishConfig* ServedDish() = 0;
    virtual void SetServedDish(DishConfig* value) = 0;
    // The dish leaves the hands and completes its serving step.
    virtual void OnServed(InteractData* interactData) = 0;
    // Whom the dish is for.
    virtual DishServeTarget Target() = 0;
};
