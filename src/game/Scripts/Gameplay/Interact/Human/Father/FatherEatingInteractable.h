#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"

class FatherEatingController;

// Where the father takes a dish: only one cooked for him.
class FatherEatingInteractable : public BasicInteractable {
public:
    engine::Ref<FatherEatingController> eatingController;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    static void Describe(engine::Fields<FatherEatingInteractable>& f);
};
