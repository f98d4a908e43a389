#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"

// What the player meets on an idle character; it can always be used, and what using it does is
// its scene event.
class NpcDefaultInteractable : public BasicInteractable {
public:
    bool CanInteract(InteractData*) override { return true; }

    static void Describe(engine::Fields<NpcDefaultInteractable>& f);
};
