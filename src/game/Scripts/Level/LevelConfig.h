#pragma once
#include <vector>

#include "Scripts/Level/LevelQuestConfig.h"
#include "Scripts/Level/TimeOfDay.h"
#include "engine/content/Asset.h"

class QuestConfig;
class SkinConfig;

// The characters' set-up for a level. Only the sister's first action is read (1: she starts
// asleep); the rest is authored for the family's own use.
struct LevelNPCData {
    bool needFather = false;
    bool needSister = false;
    bool fatherCanWandering = false;
    bool sisterCanWandering = false;
    int sisterInitAction = 0;
    int fatherInitAction = 0;
    bool overrideSisterClothes = false;
    bool overrideFatherClothes = false;
    SkinConfig* sisterSkin = nullptr;
    SkinConfig* fatherSkin = nullptr;

    static void Describe(engine::Fields<LevelNPCData>& f);
};

// One level: its quests in offering order, the characters' set-up and its time of day.
class LevelConfig : public engine::Asset {
public:
    std::vector<LevelQuestConfig*> quests;
    // Authored, not read by the game.
    std::vector<LevelQuestConfig*> randomEvents;
    LevelNPCData npcData;
    TimeOfDay timeOfDay = TimeOfDay::Morning;

    // The quests to offer now in that level: those not done whose required level quests are done.
    std::vector<QuestConfig*> GetCurrentMainQuests(int level) const;
    // The first level quest running that quest.
    bool TryGetLevelQuest(const QuestConfig* questConfig, LevelQuestConfig*& levelQuest) const;
    // Every level quest is done in that level (true with none).
    bool IsLevelComplete(int level) const;

    static void Describe(engine::Fields<LevelConfig>& f);
};
