/*
 * Counts a carried bag's seeds down as they are planted and publishes the remainder.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantSeedBag.h"

#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void PlantSeedBag::HandleCompletePlanting() {
    if (seedCount > 0) --seedCount;
    // Raised even when the bag was already empty, with 0.
    if (EventGlobalManager* hub = Evm()) hub->OnUpdatePlantSeedCount.Invoke(seedCount);
}

void PlantSeedBag::Describe(engine::Fields<PlantSeedBag>& f) {
    f.Inherit<BasicPickableItem>();
    f("seedCount", &PlantSeedBag::seedCount);
}

ENGINE_REGISTER(PlantSeedBag);
