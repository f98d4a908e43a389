/*
 * Stages the father's goodbye as separate steps that scene events call, with no routine linking
 * them. One step puts him on the house's waving spot, one plays the wave and raises onStartWave,
 * and the last takes him out of the level. Each step looks the father up afresh, so a step that
 * comes after he is gone leaves him alone.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherWavingController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

NpcActionPoint* FatherWavingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherWavingPoint.Get() : nullptr;
}

// He is placed on the spot at once instead of walking there. With no point in the house he stays
// where he is, but his graph is off all the same.
void FatherWavingController::GetToInteractPoint() {
    Father* f = father.Get();
    if (!f) return;
    f->DisableGraphBehavior();
    f->ForceStopMovingAnim();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (f->Animation) f->Animation->EndAction();
}

void FatherWavingController::ResponseWaving() {
    if (Father* f = father.Get(); f && f->Animation) f->Animation->Waving();
    // Raised even without a father, so listeners still get their cue.
    onStartWave.Invoke();
}

void FatherWavingController::OnQuestDone() {
    Father* f = father.Get();
    if (!f) return;
    // Whatever he was doing stops first, so none of its routines or listeners outlive him.
    f->CheckCancelCurrentAction();
    f->ClearInteraction();
    // The manager is told before Destroy, while the pointer is certain to be good.
    if (LevelNpcManager* npcs = LevelNpcManager::Instance()) npcs->Forget(f);
    engine::Destroy(&f->Object());
}

void FatherWavingController::Describe(engine::Fields<FatherWavingController>& f) {
    f.Inherit<FatherInteractController>();
    f("onStartWave", &FatherWavingController::onStartWave);
    f.Method("GetToInteractPoint", &FatherWavingController::GetToInteractPoint);
    f.Method("ResponseWaving", &FatherWavingController::ResponseWaving);
    f.Method("OnQuestDone", &FatherWavingController::OnQuestDone);
}

ENGINE_REGISTER(FatherWavingController);
