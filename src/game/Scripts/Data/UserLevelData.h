#pragma once
#include <string>
#include <vector>

#include "Scripts/Utils/OrderedDictionary.h"

template <class T>
class SaveFields;

// The player's level progress: the current level, the finished level quests and the time played.
class UserLevelData {
public:
    // Done flag per level quest, keyed by the level quest's id and the level joined by "_".
    OrderedDictionary<std::string, bool> levelQuestsDoneMap;
    // Levels whose start has been reported.
    std::vector<int> startedLevels;
    // Seconds played in the current level.
    float timePlayCurrentLevel = 0;

    int Level() const { return _level; }
    void SetLevel(int value) { _level = value; }

    bool operator==(const UserLevelData&) const = default;
    static void DescribeSave(SaveFields<UserLevelData>& f);

private:
    int _level = 0;
};
