#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"

#include "engine/content/Fields.h"

void BabySleepController::Describe(engine::Fields<BabySleepController>& f) { f("IsSleeping", &BabySleepController::IsSleeping); }

ENGINE_REGISTER(BabySleepController);
