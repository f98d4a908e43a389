#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/OrderedDictionary.h"
#include "engine/core/Relay.h"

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

    // Raised with the level whenever one is stored (analytics reports it as the level reached).
    static inline engine::Relay<int> onLevelSet;

    int Level() const { return _level; }
    // Stores the level (0 for a negative one) and raises onLevelSet with it.
    void SetLevel(int value);

    // The key of a level quest in one level: "id_level".
    static std::string GetLevelQuestId(int levelQuestId, int level);
    // The stored flag; a key not asked about before is stored as false.
    bool IsLevelQuestComplete(int levelQuestId, int level);
    void CompleteLevelQuest(int levelQuestId, int level);
    void VerifyData() {}

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const UserLevelData&) const = default;
    static void DescribeSave(SaveFields<UserLevelData>& f);

private:
    int _level = 0;
};
