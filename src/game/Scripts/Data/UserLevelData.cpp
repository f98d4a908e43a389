/*
 * Stores level progress and the quest flags of each level. A flag's key joins both numbers, so the
 * same quest is tracked separately per level: quest 3 in level 12 is "3_12".
 */
#include "Scripts/Data/UserLevelData.h"

#include <algorithm>
#include <limits>

#include "Scripts/Data/SaveCodec.h"

void UserLevelData::DescribeSave(SaveFields<UserLevelData>& f) {
    f("levelQuestsDoneMap", &UserLevelData::levelQuestsDoneMap)("startedLevels", &UserLevelData::startedLevels);
    f("timePlayCurrentLevel", &UserLevelData::timePlayCurrentLevel, 0.0f, std::numeric_limits<float>::max());
    // The setter is handed over instead of the field, so a level read through it is clamped and
    // announced too.
    f.Property("Level", &UserLevelData::Level, &UserLevelData::SetLevel, 0);
}

void UserLevelData::SetLevel(int value) {
    // Level numbers start at 0: a bad save plays and reports the first level, not a negative one.
    _level = std::max(value, 0);
    onLevelSet.Invoke(_level);
}

std::string UserLevelData::GetLevelQuestId(int levelQuestId, int level) {
    return std::to_string(levelQuestId) + "_" + std::to_string(level);
}

bool UserLevelData::IsLevelQuestComplete(int levelQuestId, int level) {
    const std::string key = GetLevelQuestId(levelQuestId, level);
    // Asking is not read-only: an unknown key is added as false.
    if (const bool* done = levelQuestsDoneMap.Find(key)) return *done;
    levelQuestsDoneMap[key] = false;
    return false;
}

void UserLevelData::CompleteLevelQuest(int levelQuestId, int level) {
    levelQuestsDoneMap[GetLevelQuestId(levelQuestId, level)] = true;
}
