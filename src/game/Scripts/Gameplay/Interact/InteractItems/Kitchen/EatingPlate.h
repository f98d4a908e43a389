#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class DishConfig;

// One plate of the eating table, showing the dish put on it.
class EatingPlate : public QLMonoBehaviour {
public:
    // The dish on the plate; null when it shows none.
    DishConfig* Dish() const { return _dish; }
    void DisplayDish(DishConfig* dish) { _dish = dish; }

    static void Describe(engine::Fields<EatingPlate>& f);

private:
    DishConfig* _dish = nullptr;
};
