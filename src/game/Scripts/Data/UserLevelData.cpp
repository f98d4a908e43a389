#include "Scripts/Data/UserLevelData.h"

#include "Scripts/Data/SaveCodec.h"

void UserLevelData::DescribeSave(SaveFields<UserLevelData>& f) {
    f("levelQuestsDoneMap", &UserLevelData::levelQuestsDoneMap)("startedLevels", &UserLevelData::startedLevels);
    f("timePlayCurrentLevel", &UserLevelData::timePlayCurrentLevel);
    f.Property("Level", &UserLevelData::Level, &UserLevelData::SetLevel, 0);
}

void UserLevelData::SetLevel(int value) {
    _level = value;
    onLevelSet.Invoke(value);
}

std::string UserLevelData::GetLevelQuestId(int levelQuestId, int level) {
    return std::to_string(levelQuestId) + "_" + std::to_string(level);
}

bool UserLevelData::IsLevelQuestComplete(int levelQuestId, int level) {
    const std::string key = GetLevelQuestId(levelQuestId, level);
    if (const bool* done = levelQuestsDoneMap.Find(key)) return *done;
    levelQuestsDoneMap[key] = false;
    return false;
}

void UserLevelData::CompleteLevelQuest(int levelQuestId, int level) {
    levelQuestsDoneMap[GetLevelQuestId(levelQuestId, level)] = true;
}
