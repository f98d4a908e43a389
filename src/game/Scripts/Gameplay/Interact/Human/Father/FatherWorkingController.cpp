#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkingController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherWorkingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherWorkingPoint.Get() : nullptr;
}

void FatherWorkingController::OnStartAction() {
    FatherInteractController::OnStartAction();
    Father* f = father.Get();
    if (!f) return;
    if (f->CurrentBehaviorAction() == FatherAction::Working) {
        WorkingInstant();
        f->SetInteractAction(FatherAction::Working);
    } else {
        GoToInteractPoint();
    }
}

void FatherWorkingController::OnReachDestination() {
    FatherInteractController::OnReachDestination();
    WorkingInstant();
    if (Father* f = father.Get()) f->SetInteractAction(FatherAction::Working);
}

void FatherWorkingController::WorkingInstant() {
    Father* f = father.Get();
    if (!f) return;
    f->DisableGraphBehavior();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (f->Animation) f->Animation->Working();
    engine::StopRoutine(_workingCrt);
    _workingCrt = engine::StartRoutine(this, Working());
    SetActiveInteractableCollider(true);
}

engine::Routine FatherWorkingController::Working() {
    co_await Yielders::Get(kWorkingTime);
    OnDoneAction();
}

void FatherWorkingController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    engine::StopRoutine(_workingCrt);
}

void FatherWorkingController::Describe(engine::Fields<FatherWorkingController>& f) {
    f.Inherit<FatherInteractController>();
}

ENGINE_REGISTER(FatherWorkingController);
