#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"

class SisterEatingController;

// Where the sister takes a dish: only one cooked for her.
class SisterEatingInteractable : public BasicInteractable {
public:
    engine::Ref<SisterEatingController> eatingController;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    static void Describe(engine::Fields<SisterEatingInteractable>& f);
};
