#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/routine/Routine.h"

// The father works at his desk for 30 s; his interactable there is up meanwhile.
class FatherWorkingController : public FatherInteractController {
public:
    static constexpr float kWorkingTime = 30;

    std::string InteractName() const override { return "FatherWorking"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;

    static void Describe(engine::Fields<FatherWorkingController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Working; }
    // The working pose, the working routine started, his interactable up.
    void SetUp() override;

private:
    engine::Routine Working();
    engine::RoutineHandle _workingCrt;
};
