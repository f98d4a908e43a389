#pragma once
#include <vector>

#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Asset.h"

// The gift of one day.
class DailyRewardConfig : public engine::Asset {
public:
    std::vector<RewardData> rewards;

    static void Describe(engine::Fields<DailyRewardConfig>& f);
};

// The daily gifts: the days of the first cycle, then the days of every later cycle.
class DailyRewardGroupConfig : public engine::Asset {
public:
    std::vector<DailyRewardConfig*> dailyRewardItems;
    std::vector<DailyRewardConfig*> dailyRewardLoopItems;

    // Grants the gifts of a 0-based day. In later cycles (the magic bean's loop count L above
    // 0) the loop days are used and money is multiplied by L.
    void ClaimReward(int day) const;

    static void Describe(engine::Fields<DailyRewardGroupConfig>& f);
};
