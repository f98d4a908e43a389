#pragma once
#include <vector>

#include "Scripts/Level/LevelConfig.h"

// One complete sequence of levels.
class LevelConfigGroup : public engine::Asset {
public:
    std::vector<LevelConfig*> levels;

    static void Describe(engine::Fields<LevelConfigGroup>& f);
};
