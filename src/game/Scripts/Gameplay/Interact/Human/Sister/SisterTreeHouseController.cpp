/*
 * Sends the sister up to the tree house for a fixed stay and brings her down again. SetUp starts
 * the climb and the routine that times the stay. OnDoneAction moves her to the ground point and
 * turns her graph on, and a cancel during the stay goes through that same end.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterTreeHouseController.h"

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

bool SisterTreeHouseController::CanRandomize() const {
    return GameManager::HasInstance() && GameManager::Instance()->data.magicBeanData.IsOpenTreeHouse();
}

NpcActionPoint* SisterTreeHouseController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterTreeHousePoint.Get() : nullptr;
}

void SisterTreeHouseController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->Climb();
    engine::StopRoutine(_standInTreeHouseCrt);
    _standInTreeHouseCrt = DoneAfter(kStayTime);
}

void SisterTreeHouseController::OnDoneAction() {
    SisterInteractController::OnDoneAction();
    Sister* s = sister.Get();
    NpcActionPoint* point = InteractPoint();
    // The shared end has already run at this point; only the move and the graph are skipped.
    if (!s || !point) return;
    s->GetTransform().SetPosition(point->GetTransform().Position());
    s->EnableGraphBehavior();
}

void SisterTreeHouseController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    // Once the stay is over she is already down, so a late cancel must not move her to the ground
    // point again.
    if (!engine::IsRoutineRunning(_standInTreeHouseCrt)) return;
    // Stopped before OnDoneAction, so the routine cannot end the activity a second time.
    engine::StopRoutine(_standInTreeHouseCrt);
    OnDoneAction();
}

void SisterTreeHouseController::Describe(engine::Fields<SisterTreeHouseController>& f) {
    f.Inherit<SisterInteractController>();
}

ENGINE_REGISTER(SisterTreeHouseController);
