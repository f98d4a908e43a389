#pragma once
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourInteractController.h"
#include "engine/routine/Routine.h"

// A plain stay: the neighbour walks to the test point and stands there for interactTime.
class NeighbourTestActionController : public NeighbourInteractController {
public:
    float interactTime = 10;

    std::string InteractName() const override { return "NeighbourTest"; }
    NpcActionPoint* InteractPoint() override;
    // At once when the neighbour already stays there, else after the walk.
    void OnStartAction() override;
    void OnReachDestination() override;
    // The interactable hidden and the stay stopped.
    void OnCancelAction() override;

    bool IsStaying() const { return engine::IsRoutineRunning(_stayCrt); }

    static void Describe(engine::Fields<NeighbourTestActionController>& f);

private:
    void StartStay();
    engine::Routine Staying();
    engine::RoutineHandle _stayCrt;
};
