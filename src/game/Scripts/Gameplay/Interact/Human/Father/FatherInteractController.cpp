#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "engine/content/Fields.h"

void FatherInteractController::Init() { father = dynamic_cast<Father*>(npc.Get()); }

void FatherInteractController::CancelCurrentActivity() {
    if (Father* f = father.Get()) f->CheckCancelCurrentAction();
    QLDebug::Log("Father start action:" + Object().name);
}

void FatherInteractController::OnStartAction() {
    CancelCurrentActivity();
    Father* f = father.Get();
    if (!f) return;
    Father::LogMoment("starts " + InteractName());
    // Current again when he already does it, so the next activity cancels this one rather than
    // being ended by it.
    if (f->CurrentBehaviorAction() == Action()) {
        SetUpAtPoint();
    } else {
        GoToInteractPoint();
    }
}

void FatherInteractController::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    SetUpAtPoint();
}

void FatherInteractController::SetUpAtPoint() {
    Father* f = father.Get();
    if (!f) return;
    f->DisableGraphBehavior();
    // Set up mid-walk (a quest puts him in his seat at once), he stops walking.
    f->ForceStopMovingAnim();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    SetUp();
    f->SetInteractAction(Action());
}

void FatherInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Father* f = father.Get()) f->ClearInteraction();
}

void FatherInteractController::Describe(engine::Fields<FatherInteractController>& f) {
    f.Inherit<NPCBaseInteractController>();
}

ENGINE_REGISTER(FatherInteractController);
