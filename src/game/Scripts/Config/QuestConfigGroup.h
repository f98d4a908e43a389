#pragma once
#include <vector>

#include "Scripts/Quests/QuestConfig.h"

// Every quest of the game.
class QuestConfigGroup : public engine::Asset {
public:
    std::vector<QuestConfig*> allQuests;

    static void Describe(engine::Fields<QuestConfigGroup>& f);
};
