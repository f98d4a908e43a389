#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Connection.h"
#include "engine/core/Relay.h"
#include "engine/routine/Routine.h"

class InteractData;
class LevelConfig;
class QuestConfig;
class QuestStepConfig;

// Runs the level in play: loads the level for the saved level number, offers its quests to the
// quest manager, records each level quest that leaves the active list, and when all are done
// raises the level number and, 2 s later, opens the level-complete cover (which reloads the
// gameplay scene and starts the next level; without it the next level loads at once). It also keeps the level's
// play time, which ends the onboarding once past 180 s.
class LevelManager : public QLSingleton<LevelManager> {
public:
    static constexpr float kOnboardingSeconds = 180;
    static constexpr float kNextLevelDelay = 2;

    // The shared interaction state, cleared at each level start; the content's one when not set.
    InteractData* interactData = nullptr;

    // Raised on every level load, before the level's quests are offered.
    engine::Relay<LevelConfig*> onLevelLoaded;

    // The level in play; null before the first load, between a finished level and the next, and
    // when the group has no level.
    LevelConfig* CurrentLevelConfig() const { return _currentLevelConfig; }

    // Empties the hands, resets the level-start steps and loads the current level.
    void Init();
    void UpdateMainQuests(LevelConfig* levelConfig, int level);
    void HandleQuestRemoved(QuestConfig* questConfig);
    void CompleteStep(QuestStepConfig* stepConfig);

    void OnStart() override;
    void OnUpdate() override;

private:
    void ListenToQuests();
    engine::Routine LoadLevel();
    engine::Routine DelayProcessQuestCompleted();
    // Reports the win, raises the level number and schedules the next level's load.
    void FinishLevel(int level);
    void RestartFollowUp();

    LevelConfig* _currentLevelConfig = nullptr;
    engine::RoutineHandle _followUp{};
    // The quest manager's relays, heard for the manager's whole life.
    engine::Connection _questRemoved, _stepCompleted;
};
