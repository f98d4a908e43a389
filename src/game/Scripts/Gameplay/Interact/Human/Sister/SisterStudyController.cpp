/*
 * Poses the sister for study and ends the activity after studyTime, held back while a quest's
 * lesson lasts. The two sides meet in _waitMotherTeaching: OnQuestStart sets it, the Studying
 * routine polls it once a frame, and OnQuestComplete clears it so the timed part can begin.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterStudyController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterStudyController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterStudySeat.Get() : nullptr;
}

void SisterStudyController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->Study();
    // An earlier count left running would end the new study too soon.
    engine::StopRoutine(_studyCrt);
    _studyCrt = engine::StartRoutine(this, Studying());
}

engine::Routine SisterStudyController::Studying() {
    while (_waitMotherTeaching) co_await engine::NextFrame{};
    // With the default 15 s, a lesson that ends 40 s after the set-up makes the study end at about
    // 55 s.
    co_await Yielders::Get(studyTime);
    OnDoneAction();
}

void SisterStudyController::OnQuestStart() {
    // Set before the start, because Studying would otherwise find it false and go straight to the
    // timed wait.
    _waitMotherTeaching = true;
    StartForQuest();
}

void SisterStudyController::OnQuestComplete() { _waitMotherTeaching = false; }

void SisterStudyController::OnCancelAction() {
    // The teaching flag is left alone, so a study restarted during the lesson waits for it again.
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_studyCrt);
}

void SisterStudyController::Describe(engine::Fields<SisterStudyController>& f) {
    f.Inherit<SisterInteractController>();
    f("studyTime", &SisterStudyController::studyTime);
    f.Method("OnQuestStart", &SisterStudyController::OnQuestStart);
    f.Method("OnQuestComplete", &SisterStudyController::OnQuestComplete);
}

ENGINE_REGISTER(SisterStudyController);
