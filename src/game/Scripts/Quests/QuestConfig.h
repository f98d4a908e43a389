#pragma once
#include <string>
#include <vector>

#include "Scripts/Quests/QuestStepData.h"
#include "engine/content/Asset.h"
#include "engine/core/Relay.h"
#include "engine/platform/Localization.h"

class QuestCategoryConfig;
class QuestStepConfig;

// One quest: an ordered list of step entries and the cursor that says which entry it waits on.
// The quest manager drives it; steps may be done in any order, only required steps enforce one.
class QuestConfig : public engine::Asset {
public:
    engine::LocalizedString QuestNameLs;
    QuestCategoryConfig* Category = nullptr;
    // Money paid when the quest completes (with the quest star reward) when above 0.
    int MoneyReward = 0;
    std::vector<QuestStepData> steps;
    // The content name of the icon the quest-complete popup shows.
    std::string questIcon;

    engine::Relay<> onQuestStart;
    engine::Relay<> onQuestCompleted;

    // Shown entries, counted when the quest was last started.
    int NumberQuestsDisplay() const { return _numberQuestsDisplay; }
    // The index of the entry the quest waits on; the entry count once it has completed.
    int CurrentStepIndex() const { return _currentStepIndex; }
    bool IsCompleted() const { return _currentStepIndex >= Count(); }

    // Binds the steps to this quest and resets those that ask for it, before a start.
    void AwakeQuest();
    // Starts or resumes the quest; a quest that is past its end at once is removed.
    void StartQuest();
    // Advances for a done step; true when it was the step the quest waited on.
    bool OnStepDone(QuestStepConfig* stepConfig);
    // Rolls back to the reset step when the entry waited on requires it.
    void OnStepReset(QuestStepConfig* stepConfig);
    // Moves the cursor past the last done step whose successor may start; false when none.
    bool StartAfterLastDoneStep();
    void StartCurrentStep();
    void NextStep();
    void CompleteQuest();
    // True when every required step of the entry is done (or there is no entry).
    bool CheckRequiredStepsDone(const QuestStepData* stepData) const;
    bool ContainStep(const QuestStepConfig* stepConfig) const;
    // The first entry that refers to the step, or null.
    QuestStepData* GetStepDataAtConfig(const QuestStepConfig* stepConfig);

    // Rejects content whose required steps the quest does not hold or that require each other
    // in a ring: either would leave the quest waiting for ever or redirecting without end.
    void OnLoaded() override;

    static void Describe(engine::Fields<QuestConfig>& f);

private:
    int Count() const { return static_cast<int>(steps.size()); }
    // The index of the first entry that refers to the step, or -1.
    int IndexOf(const QuestStepConfig* stepConfig) const;
    struct ContentProblem {
        std::string pointer;  // inside the quest, like "/steps/2/requiredSteps/0"
        std::string message;  // empty when there is none
    };
    ContentProblem FindContentProblem() const;

    int _currentStepIndex = 0;
    int _numberQuestsDisplay = 0;
};
