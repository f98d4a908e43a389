/*
 * Plays the sister's farewell as separate steps instead of a timed activity, so its SetUp is
 * empty. Init hides the backpack, GetToInteractPoint shows it and places her, ResponseWaving
 * waves, and OnQuestDone removes her. No step calls the next, so their order rests with whoever
 * calls them.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWavingController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

NpcActionPoint* SisterWavingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterWavingPoint.Get() : nullptr;
}

void SisterWavingController::Init() {
    SisterInteractController::Init();
    Show(backPack, false);
}

void SisterWavingController::GetToInteractPoint() {
    // Comes before the sister is looked up, so the backpack shows even when she is not there.
    Show(backPack, true);
    Sister* s = sister.Get();
    if (!s) return;
    s->DisableGraphBehavior();
    s->ForceStopMovingAnim();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (SisterAnimation* animation = Animation()) animation->EndAction();
}

void SisterWavingController::ResponseWaving() {
    if (SisterAnimation* animation = Animation()) animation->Waving();
    // Raised even when there is no animation to play, so whatever listens still goes on.
    onStartWave.Invoke();
}

void SisterWavingController::OnQuestDone() {
    Sister* s = sister.Get();
    if (!s) return;
    // Whatever she was doing stops first, so none of its routines or listeners outlive her.
    s->CheckCancelCurrentAction();
    s->ClearInteraction();
    // The level has to forget her before she is destroyed, so that it keeps no pointer to a dead
    // object.
    if (LevelNpcManager* npcs = LevelNpcManager::Instance()) npcs->Forget(s);
    engine::Destroy(&s->Object());
}

void SisterWavingController::Describe(engine::Fields<SisterWavingController>& f) {
    f.Inherit<SisterInteractController>();
    f("backPack", &SisterWavingController::backPack)("onStartWave", &SisterWavingController::onStartWave);
    f.Method("GetToInteractPoint", &SisterWavingController::GetToInteractPoint);
    f.Method("ResponseWaving", &SisterWavingController::ResponseWaving);
    f.Method("OnQuestDone", &SisterWavingController::OnQuestDone);
}

ENGINE_REGISTER(SisterWavingController);
