/*
 * Registers the dish asset, which has no fields to describe.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/DishConfig.h"

#include "engine/content/Fields.h"

void DishConfig::Describe(engine::Fields<DishConfig>&) {}

ENGINE_REGISTER(DishConfig);
