/*
 * Interface for passing coffee between two containers, with flags for holding it, being able to
 * get it and being in the middle of getting it.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"

class InteractData;

// Holds or hands out coffee.
class ICoffeeContainer : public virtual IGameObject {
public:
    virtual bool HasCoffee() = 0;
    virtual void SetHasCoffee(bool value) = 0;
    virtual bool CanGetCoffee() = 0;
    virtual void SetCanGetCoffee(bool value) = 0;
    // Both ends of a transfer share this interface: GiveCoffee names the receiver, GetCoffee the
    // source.
    virtual void GiveCoffee(ICoffeeContainer* target) = 0;
    virtual void GetCoffee(ICoffeeContainer* source, InteractData* interactData) = 0;
    virtual bool IsGettingCoffee() = 0;
    virtual void SetIsGettingCoffee(bool value) = 0;
};
