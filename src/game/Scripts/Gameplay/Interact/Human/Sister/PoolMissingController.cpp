#include "Scripts/Gameplay/Interact/Human/Sister/PoolMissingController.h"

#include "engine/content/Fields.h"

void PoolMissingController::Describe(engine::Fields<PoolMissingController>&) {}

ENGINE_REGISTER(PoolMissingController);
