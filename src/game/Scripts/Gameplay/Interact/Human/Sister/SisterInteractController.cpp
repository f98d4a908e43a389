/*
 * Binds an activity to the sister and gives her activities one shared quest start.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"

#include "engine/content/Fields.h"

// Overrides must call this: while sister is null, StartForQuest goes no further than the cancel.
void SisterInteractController::Init() { sister = dynamic_cast<Sister*>(npc.Get()); }

void SisterInteractController::StartForQuest() {
    CancelCurrentActivity();
    Sister* s = sister.Get();
    if (!s) return;
    // Walking needs both: another action now, and a chance of being seen.
    if (s->CurrentBehaviorAction() != Action() && !CheckCanNotBeSeen()) {
        OnStartAction();
        return;
    }
    CancelCurrentActivity();
    SetUpAtPoint();
}

void SisterInteractController::Describe(engine::Fields<SisterInteractController>& f) {
    f.Inherit<FamilyInteractController<Sister>>();
}

ENGINE_REGISTER(SisterInteractController);
