#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "engine/content/Fields.h"

void FatherInteractController::Init() { father = dynamic_cast<Father*>(npc.Get()); }

void FatherInteractController::OnStartAction() {
    if (Father* f = father.Get()) f->CheckCancelCurrentAction();
    QLDebug::Log("Father start action:" + Object().name);
}

void FatherInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Father* f = father.Get()) f->ClearInteraction();
}

void FatherInteractController::Describe(engine::Fields<FatherInteractController>& f) {
    f.Inherit<NPCBaseInteractController>();
}

ENGINE_REGISTER(FatherInteractController);
