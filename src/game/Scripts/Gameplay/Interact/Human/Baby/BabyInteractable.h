#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"

class Baby;

// One of the baby's posture colliders: the player focuses these, not the baby's body.
class BabyInteractable : public BasicInteractable, public IChangeClothesContext {
public:
    engine::Ref<Baby> baby;

    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override;
    // The diaper lights up instead of the baby while it can be taken off.
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    bool CanChangeClothes() override;
    // The clothes popup comes with the customisation screens; until then nothing opens.
    void TriggerChangeClothes() override {}

    static void Describe(engine::Fields<BabyInteractable>& f);
};
