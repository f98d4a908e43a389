#pragma once
#include <string>
#include <vector>

#include "Scripts/Config/DailyRewardGroupConfig.h"
#include "Scripts/Config/TierConfig.h"
#include "engine/content/TextAsset.h"

// Values of the smaller features: online gifts, chest room, daily rewards, the leaderboard,
// paced interstitials, camera sensitivity and quest stars.
class ExtraFeatureConfig : public engine::Asset {
public:
    // Seconds between online gifts.
    int onlineRewardInterval = 0;
    int onlineRewardValue = 0;
    std::vector<int> chestRoomCoinRewardValues;
    std::vector<int> dailyRewardCoinRewardValues;
    DailyRewardGroupConfig* dailyRewardGroupConfig = nullptr;
    // Player-like names for the leaderboard: {"names": [...]}.
    engine::TextAsset* nameList = nullptr;
    std::vector<TierConfig*> tierConfigs;
    std::string tierConfigPath;
    // Slope and intercept of the leaderboard's rank-to-score line, fitted when the asset is authored.
    float a = 0;
    float b = 0;
    int minDecreaseRankOfflineTime = 0;
    int decreaseRankTimeInterval = 0;
    int decreaseRankScoreOffset = 0;
    std::vector<int> showChooseRoleLevels;
    // Seconds of the countdown before a paced interstitial.
    int interCountDownTime = 10;
    float minCamSensitive = 0.15f;
    float camSensitiveRange = 0.3f;
    int questStarReward = 2;
    int levelAppearMagicBeanQuest = 3;

    // The rank at which the line reaches zero score after the offset: (-b - offset) / a.
    float GetMaxRankAtZeroScore(int scoreOffset) const;

    static void Describe(engine::Fields<ExtraFeatureConfig>& f);
};
