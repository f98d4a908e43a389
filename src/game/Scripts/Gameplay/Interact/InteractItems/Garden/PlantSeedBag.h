#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

// A bag of seeds the player carries to the garden beds; the HUD shows how many are left while it
// is in the hands. The sowing itself comes with the garden's planting.
class PlantSeedBag : public BasicPickableItem {
public:
    int seedCount = 0;

    int SeedCount() const { return seedCount; }
    // A seed went into the ground: one fewer (never below none), and the HUD is told the new count.
    void HandleCompletePlanting();

    static void Describe(engine::Fields<PlantSeedBag>& f);
};
