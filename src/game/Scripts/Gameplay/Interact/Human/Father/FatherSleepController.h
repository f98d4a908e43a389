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
    void OnStartAction() override;
    void OnReachDestination() override;
    // Wakes him at once.
    void OnCancelAction() override;

    // In bed now: graph off, lying at the bed's main pose, the sleep routine started.
    void SleepInstant();
    // Out of bed: standing at the sleep point, facing its exit rotation.
    void GetUp();

    static void Describe(engine::Fields<FatherSleepController>& f);

private:
    engine::Routine Sleeping();
    engine::RoutineHandle _sleepCrt;
};
