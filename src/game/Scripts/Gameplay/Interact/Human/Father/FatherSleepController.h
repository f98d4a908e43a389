#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The father sleeps in his bed for sleepTime, then gets up beside it facing away.
class FatherSleepController : public FatherInteractController {
public:
    engine::SceneEvent<> onSleep;
    float sleepTime = 15;

    std::string InteractName() const override { return "FatherSleep"; }
    NpcActionPoint* InteractPoint() override;
    // Wakes him at once.
    void OnCancelAction() override;

    // Out of bed: standing at the sleep point, facing its exit rotation.
    void GetUp();

    static void Describe(engine::Fields<FatherSleepController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Sleep; }
    // Lying in bed, the sleep routine started.
    void SetUp() override;

private:
    engine::Routine Sleeping();
    engine::RoutineHandle _sleepCrt;
};
