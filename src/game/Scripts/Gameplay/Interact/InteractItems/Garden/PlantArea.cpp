/*
 * Registers PlantArea with the engine, describing no fields for it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantArea.h"

#include "engine/content/Fields.h"

void PlantArea::Describe(engine::Fields<PlantArea>&) {}

ENGINE_REGISTER(PlantArea);
