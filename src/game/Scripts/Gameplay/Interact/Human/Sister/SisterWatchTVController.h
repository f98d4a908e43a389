/*
 * Declares a timed sitting activity that builds on the shared sister controller and adds its own
 * seat, pose and length.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/routine/Routine.h"

// The sister watches TV from her seat for watchTime.
class SisterWatchTVController : public SisterInteractController {
public:
    float watchTime = 15;

    std::string InteractName() const override { return "SisterWatchTV"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;

    static void Describe(engine::Fields<SisterWatchTVController>& f);

protected:
    SisterAction Action() const override { return SisterAction::WatchTV; }
    void SetUp() override;

private:
    // Kept so that a cancel or a repeated set-up can stop the count before it ends something
    // later.
    engine::RoutineHandle _watchTVCrt;
};
