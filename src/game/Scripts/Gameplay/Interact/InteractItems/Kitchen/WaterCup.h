#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// A cup of drinking water, carried like any item with a home to go back to. Only holding water
// and emptying it are here; filling it at a tap comes with the household's drinks.
class WaterCup : public BasicPickableItem {
public:
    // The water seen in the cup while it is full.
    engine::Ref<engine::SceneObject> waterSurface;

    bool HasWater() const { return _hasWater; }
    // Full (the water shows) or empty.
    void SetHasWater(bool value);
    // Empty: no water, its surface hidden.
    void ClearWater() { SetHasWater(false); }

    void OnCreate() override;
    static void Describe(engine::Fields<WaterCup>& f);

private:
    bool _hasWater = false;
};
