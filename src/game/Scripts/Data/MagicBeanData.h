#pragma once
#include <vector>

#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// The magic bean: its growth level and the seven-day cycle of its rewards.
class MagicBeanData {
public:
    static constexpr int MaxLevel = 7;

    int currentLevel = 0;
    // The next day of the reward cycle to claim.
    int claimedDays = 0;
    // Waterings ever; each allows one claim.
    int wateringDays = 0;
    // Completed seven-day cycles.
    int loopCount = 0;
    // Local time of the last growing watering.
    engine::DateTime lastTimeWateringTree = engine::DateTime::MinValue();
    std::vector<int> rewardsClaimed;

    bool IsOpenTreeHouse() const { return currentLevel == MaxLevel; }

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const MagicBeanData&) const = default;
    static void DescribeSave(SaveFields<MagicBeanData>& f);
};
