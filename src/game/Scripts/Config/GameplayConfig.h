#pragma once
#include <vector>

#include "Scripts/Config/CharacterSkinMapConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/Config/QuestConfigGroup.h"
#include "Scripts/Quests/QuestStepConfig.h"

// Gameplay switches and the quest, milestone and baby-skin catalogues.
class GameplayConfig : public engine::Asset {
public:
    QuestConfigGroup* questConfigGroup = nullptr;
    // World indicators show only the focused quest's targets.
    bool onlyShowIndicatorFocusQuest = true;
    bool canTapObjectToInteract = true;
    // Steps reset whenever a level starts.
    std::vector<QuestStepConfig*> questStepsNeedResetOnStartLevel;
    ProgressMilestonesConfig* progressConfig = nullptr;
    CharacterSkinMapConfig* babySkinMap = nullptr;

    static void Describe(engine::Fields<GameplayConfig>& f);
};
