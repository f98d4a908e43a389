#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeInteractable.h"

// Where the father takes a cup of coffee at his desk; its controller is his work coffee.
class FatherWorkCoffeeInteractable : public FatherCoffeeInteractable {
public:
    static void Describe(engine::Fields<FatherWorkCoffeeInteractable>& f);
};
