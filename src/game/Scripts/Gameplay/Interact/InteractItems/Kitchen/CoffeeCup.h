#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

class AutoComeBackRoot;

// The family's coffee cup: carried like any item; filled at the coffee machine, emptied by whoever
// drinks it, and sent back to its shelf.
class CoffeeCup : public BasicPickableItem {
public:
    engine::Ref<AutoComeBackRoot> autoComeBackRoot;
    // The coffee seen in the cup while it is full.
    engine::Ref<engine::SceneObject> coffeeSurface;

    bool HasCoffee() const { return _hasCoffee; }
    // Full (the coffee shows) or empty.
    void SetHasCoffee(bool value);
    // Empty: no coffee, its surface hidden.
    void RemoveCoffeeInside() { SetHasCoffee(false); }

    void OnCreate() override;
    static void Describe(engine::Fields<CoffeeCup>& f);

private:
    bool _hasCoffee = false;
};
