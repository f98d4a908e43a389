/*
 * Ties an activity to its neighbour. Init's cast decides whether there is one: with an owner of
 * another kind, a start does nothing and an end runs just the base part.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourInteractController.h"

#include "engine/content/Fields.h"

void NeighbourInteractController::Init() { neighbour = dynamic_cast<Neighbour*>(npc.Get()); }

void NeighbourInteractController::OnStartAction() {
    if (Neighbour* n = neighbour.Get()) n->CheckCancelCurrentAction();
}

void NeighbourInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Neighbour* n = neighbour.Get()) n->ClearInteraction();
}

void NeighbourInteractController::Describe(engine::Fields<NeighbourInteractController>& f) {
    f.Inherit<NPCBaseInteractController>();
}

ENGINE_REGISTER(NeighbourInteractController);
