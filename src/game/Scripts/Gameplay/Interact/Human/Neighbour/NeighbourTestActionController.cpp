/*
 * Runs a timed stay at the house's test point. A start that finds the neighbour already staying,
 * or an arrival after the walk, leads to StartStay, which turns the graph off, takes the main pose
 * and begins the wait. The wait's end calls OnDoneAction; a cancel stops the wait instead.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTestActionController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* NeighbourTestActionController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->NeighbourTestPoint.Get() : nullptr;
}

void NeighbourTestActionController::OnStartAction() {
    NeighbourInteractController::OnStartAction();
    Neighbour* n = neighbour.Get();
    if (!n) return;
    if (n->CurrentBehaviorAction() == NeighbourAction::Test) {
        StartStay();
    } else {
        GoToInteractPoint();
    }
}

void NeighbourTestActionController::OnReachDestination() {
    NeighbourInteractController::OnReachDestination();
    if (Neighbour* n = neighbour.Get()) n->SetInteractAction(NeighbourAction::Test);
    StartStay();
}

void NeighbourTestActionController::StartStay() {
    Neighbour* n = neighbour.Get();
    if (!n) return;
    n->DisableGraphBehavior();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    // A stay begun anew 7 s into one of 10 s ends at 17 s; without this stop the old wait would
    // end it at 10 s.
    engine::StopRoutine(_stayCrt);
    _stayCrt = engine::StartRoutine(this, Staying());
}

engine::Routine NeighbourTestActionController::Staying() {
    co_await Yielders::Get(interactTime);
    // Emptied before the end runs, so IsStaying is already false for whatever OnDoneAction sets
    // going.
    _stayCrt = {};
    OnDoneAction();
}

void NeighbourTestActionController::OnCancelAction() {
    NeighbourInteractController::OnCancelAction();
    engine::StopRoutine(_stayCrt);
    _stayCrt = {};
}

void NeighbourTestActionController::Describe(engine::Fields<NeighbourTestActionController>& f) {
    f.Inherit<NeighbourInteractController>();
    f("interactTime", &NeighbourTestActionController::interactTime);
}

ENGINE_REGISTER(NeighbourTestActionController);
