#include "Scripts/Data/UserLevelData.h"

#include "Scripts/Data/SaveCodec.h"

void UserLevelData::DescribeSave(SaveFields<UserLevelData>& f) {
    f("levelQuestsDoneMap", &UserLevelData::levelQuestsDoneMap)("startedLevels", &UserLevelData::startedLevels);
    f("timePlayCurrentLevel", &UserLevelData::timePlayCurrentLevel);
    f.Property("Level", &UserLevelData::Level, &UserLevelData::SetLevel);
}
