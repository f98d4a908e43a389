/*
 * Registers a PlantArea subtype whose description is just the inherited one.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/NeighborPlantArea.h"

#include "engine/content/Fields.h"

void NeighborPlantArea::Describe(engine::Fields<NeighborPlantArea>& f) { f.Inherit<PlantArea>(); }

ENGINE_REGISTER(NeighborPlantArea);
