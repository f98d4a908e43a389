#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"

class SisterMissingToyController;

// Where the sister takes her missing toy back: only the toy she misses.
class SisterMissingToyInteractable : public BasicInteractable {
public:
    engine::Ref<SisterMissingToyController> missingToyController;

    bool CanInteract(InteractData* interactData) override;
    // Hands her the toy and lets it go from the hands (it is not destroyed).
    void Interact(InteractData* interactData) override;

    static void Describe(engine::Fields<SisterMissingToyInteractable>& f);
};
