#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/routine/Routine.h"

// The father works at his desk for 30 s; his interactable there is up meanwhile.
class FatherWorkingController : public FatherInteractController {
public:
    static constexpr float kWorkingTime = 30;

    std::string InteractName() const override { return "FatherWorking"; }
    NpcActionPoint* InteractPoint() override;
    void OnStartAction() override;
    void OnReachDestination() override;
    void OnCancelAction() override;

    // At the desk now: graph off, working pose, interactable up, the working routine started.
    void WorkingInstant();

    static void Describe(engine::Fields<FatherWorkingController>& f);

private:
    engine::Routine Working();
    engine::RoutineHandle _workingCrt;
};
