/*
 * Declares a timed activity whose length is a registered field and whose timer handle is kept
 * between calls.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/routine/Routine.h"

// The sister stands in the bathroom for standingTime, then goes on.
class SisterBathroomController : public SisterInteractController {
public:
    // Read at set-up, so a later change affects the next stay.
    float standingTime = 10;

    std::string InteractName() const override { return "SisterBathroom"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;

    static void Describe(engine::Fields<SisterBathroomController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Bathroom; }
    void SetUp() override;

private:
    // Kept so that SetUp and OnCancelAction can stop it.
    engine::RoutineHandle _standInBathRoomCrt;
};
