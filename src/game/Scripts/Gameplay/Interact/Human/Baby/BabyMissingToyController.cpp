#include "Scripts/Gameplay/Interact/Human/Baby/BabyMissingToyController.h"

#include "engine/content/Fields.h"

void BabyMissingToyController::Describe(engine::Fields<BabyMissingToyController>&) {}

ENGINE_REGISTER(BabyMissingToyController);
