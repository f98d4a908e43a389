/*
 * Registers the manager, whose ripeness query answers false for every plant kind.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantingManager.h"

#include "engine/content/Fields.h"

bool PlantingManager::CheckHasHatchable(PlantType) const { return false; }

void PlantingManager::Describe(engine::Fields<PlantingManager>&) {}

ENGINE_REGISTER(PlantingManager);
