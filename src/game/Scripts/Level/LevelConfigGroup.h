#pragma once
#include <vector>

#include "Scripts/Level/LevelConfig.h"

// One complete sequence of levels.
class LevelConfigGroup : public engine::Asset {
public:
    std::vector<LevelConfig*> levels;

    // The level for a level number: levels repeat in a cycle, a negative number plays the first;
    // false with no levels.
    bool TryGetLevel(int currentLevel, LevelConfig*& level) const;

    static void Describe(engine::Fields<LevelConfigGroup>& f);
};
