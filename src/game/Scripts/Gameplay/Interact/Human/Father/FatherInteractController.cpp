/*
 * Ties the family activity base to the father and logs each start under the activity's
 * InteractName().
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"

#include "engine/content/Fields.h"

// Overrides must call this first, as FatherCoffeeController does, or father stays unset.
void FatherInteractController::Init() { father = dynamic_cast<Father*>(npc.Get()); }

void FatherInteractController::OnStarting() { Father::LogMoment("starts " + InteractName()); }

void FatherInteractController::Describe(engine::Fields<FatherInteractController>& f) {
    f.Inherit<FamilyInteractController<Father>>();
}

ENGINE_REGISTER(FatherInteractController);
