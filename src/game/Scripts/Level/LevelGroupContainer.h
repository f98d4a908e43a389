#pragma once
#include <vector>

#include "Scripts/Level/LevelConfigGroup.h"

// The level groups; a remote key chooses the list and another the group in it.
class LevelGroupContainer : public engine::Asset {
public:
    std::vector<LevelConfigGroup*> androidLevelGroups;
    std::vector<LevelConfigGroup*> iosLevelGroups;

    // The group in play: the remote onboarding index picks the list, the remote group index the
    // entry (the first one when the index names no group of that list); null for an empty list.
    LevelConfigGroup* GetLevelConfigGroup() const;
    // Every level of every group of both lists, each once, in the order first met.
    std::vector<LevelConfig*> AllLevels() const;

    static void Describe(engine::Fields<LevelGroupContainer>& f);
};
