#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"

class QuestStepConfig;

// The sister asleep in her bed, without limit. She is put there without walking; the player
// wakes her, which completes the waking step and leaves her sitting in bed, still the current
// activity, until another activity or the scene takes over.
class SisterSleepController : public SisterInteractController, public IQuestStepCompleter {
public:
    QuestStepConfig* wakeUpQuestStep = nullptr;
    engine::SceneEvent<> onWokeUp;
    // Shown while she sleeps.
    engine::Ref<engine::SceneObject> sleepEffect;

    std::string InteractName() const override { return "SisterSleep"; }
    NpcActionPoint* InteractPoint() override;
    // Her current activity cancelled, then into bed at once.
    void OnStartAction() override;
    void OnReachDestination() override;
    // Eyes open and the sleep effect away, so another activity never takes a sleeping girl along.
    void OnCancelAction() override;

    // Asleep as her current action.
    void SetSleep();
    // In bed asleep: graph off, at the bed's main pose, the sleep pose and effect.
    void SleepInstant();
    // Eyes open, no sleep effect; where she is.
    void AwakeInstant();
    // The start, then the waking interaction offered.
    void OnQuestStart();
    // The player wakes her: the waking step completed, then the wake-up clip and her bed idle.
    void WakeUp();
    // Remembers (in the save) that this level woke her, so it starts her awake from now on.
    void LogSisterSleepStatusAtThisLevel();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override {
        if (!wakeUpQuestStep) return {};
        return {wakeUpQuestStep};
    }

    static void Describe(engine::Fields<SisterSleepController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Sleep; }
    void SetUp() override { SleepInstant(); }
};
