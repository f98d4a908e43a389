/*
 * Narrows the character held by the base class to a pet at Init, then cancels that pet's current
 * action each time a new one starts.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetInteractController.h"

#include "engine/content/Fields.h"

void PetInteractController::Init() {
    NPCBaseInteractController::Init();
    pet = dynamic_cast<BasicPet*>(npc.Get());
}

void PetInteractController::OnStartAction() {
    NPCBaseInteractController::OnStartAction();
    if (BasicPet* p = pet.Get()) p->CancelCurrentAction();
}

void PetInteractController::Describe(engine::Fields<PetInteractController>& f) {
    f.Inherit<NPCBaseInteractController>();
}

ENGINE_REGISTER(PetInteractController);
