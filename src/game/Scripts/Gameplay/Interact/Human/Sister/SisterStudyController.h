#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/routine/Routine.h"

// The sister studies at her desk for studyTime. While a quest has the mother teach her, every
// study waits for the teaching to end before its time starts.
class SisterStudyController : public SisterInteractController {
public:
    float studyTime = 15;

    std::string InteractName() const override { return "SisterStudy"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;

    // A quest has the mother teach her: seen, she walks to her desk; unseen (or already there), she
    // is at it at once. Her study waits for the teaching.
    void OnQuestStart();
    // The teaching is over: a study under way counts its time from now.
    void OnQuestComplete();
    bool WaitsForTeaching() const { return _waitMotherTeaching; }

    static void Describe(engine::Fields<SisterStudyController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Study; }
    void SetUp() override;

private:
    engine::Routine Studying();
    engine::RoutineHandle _studyCrt;
    bool _waitMotherTeaching = false;
};
