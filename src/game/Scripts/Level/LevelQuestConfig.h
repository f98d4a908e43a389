#pragma once
#include <vector>

#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Asset.h"

class QuestConfig;

// One quest of a level: the quest run, its id in the saved progress, the number analytics
// reports with its steps, and the level quests that must be done first.
class LevelQuestConfig : public engine::Asset {
public:
    int levelQuestId = 0;
    int trackId = 0;
    QuestConfig* mainQuest = nullptr;
    std::vector<LevelQuestConfig*> requiredQuests;
    // Authored, not read by the game.
    std::vector<RewardData> rewards;

    static void Describe(engine::Fields<LevelQuestConfig>& f);
};
