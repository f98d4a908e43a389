#pragma once
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"

// The base of a neighbour's activities: binds them to the neighbour, starts each by cancelling
// what the neighbour does, and clears the neighbour's current activity when one ends.
class NeighbourInteractController : public NPCBaseInteractController {
public:
    // The owner as a neighbour; null when the owner is someone else.
    engine::Ref<Neighbour> neighbour;

    void Init() override;
    // Cancels the neighbour's current activity; each activity goes on with its own start.
    void OnStartAction() override;
    // The base end (graph back on), then no current activity.
    void OnDoneAction() override;

    static void Describe(engine::Fields<NeighbourInteractController>& f);
};
