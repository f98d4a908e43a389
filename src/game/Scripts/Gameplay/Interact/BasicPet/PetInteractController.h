#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

// The base of a pet's activities: binds them to the pet, and each start first cancels the pet's
// previous activity (the pet records the new one as current once it has started). The end is the
// characters' own; the current activity is cleared only by a later cancel.
class PetInteractController : public NPCBaseInteractController {
public:
    // The owner as a pet; null when the owner is another character.
    engine::Ref<BasicPet> pet;

    void Init() override;
    void OnStartAction() override;

    static void Describe(engine::Fields<PetInteractController>& f);
};
