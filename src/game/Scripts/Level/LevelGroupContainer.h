#pragma once
#include <vector>

#include "Scripts/Level/LevelConfigGroup.h"

// The level groups; a remote key chooses the list and another the group in it.
class LevelGroupContainer : public engine::Asset {
public:
    std::vector<LevelConfigGroup*> androidLevelGroups;
    std::vector<LevelConfigGroup*> iosLevelGroups;

    static void Describe(engine::Fields<LevelGroupContainer>& f);
};
