/*
 * Maps a growing level number onto a finite list by remainder: with 3 levels, 4 gives entry 1 and
 * -2 gives entry 0.
 */
#include "Scripts/Level/LevelConfigGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"

bool LevelConfigGroup::TryGetLevel(int currentLevel, LevelConfig*& level) const {
    level = nullptr;
    const int n = static_cast<int>(levels.size());
    if (n == 0) return false;
    level = levels[static_cast<size_t>(std::max(currentLevel, 0) % n)];
    // A null entry in the list also answers false.
    return level != nullptr;
}

void LevelConfigGroup::Describe(engine::Fields<LevelConfigGroup>& f) { f("levels", &LevelConfigGroup::levels); }

ENGINE_REGISTER(LevelConfigGroup);
