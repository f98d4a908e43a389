/*
 * Binds the settings of the smaller features to the content and solves the leaderboard line for
 * the rank where the score runs out.
 */
#include "Scripts/Config/ExtraFeatureConfig.h"

#include "engine/content/Fields.h"

// Solves a * rank + b + scoreOffset = 0 for the rank. With a = -2, b = 100 and an offset of 20,
// the result is (-100 - 20) / -2 = 60. The result is not rounded or clamped, and a must not be 0,
// which is its value until the content sets it.
float ExtraFeatureConfig::GetMaxRankAtZeroScore(int scoreOffset) const {
    return (-b - static_cast<float>(scoreOffset)) / a;
}

void ExtraFeatureConfig::Describe(engine::Fields<ExtraFeatureConfig>& f) {
    using C = ExtraFeatureConfig;
    f("onlineRewardInterval", &C::onlineRewardInterval)("onlineRewardValue", &C::onlineRewardValue);
    f("chestRoomCoinRewardValues", &C::chestRoomCoinRewardValues);
    f("dailyRewardCoinRewardValues", &C::dailyRewardCoinRewardValues);
    f("dailyRewardGroupConfig", &C::dailyRewardGroupConfig);
    f("nameList", &C::nameList);
    f("tierConfigs", &C::tierConfigs)("tierConfigPath", &C::tierConfigPath);
    f("a", &C::a)("b", &C::b);
    f("minDecreaseRankOfflineTime", &C::minDecreaseRankOfflineTime);
    f("decreaseRankTimeInterval", &C::decreaseRankTimeInterval);
    f("decreaseRankScoreOffset", &C::decreaseRankScoreOffset);
    f("showChooseRoleLevels", &C::showChooseRoleLevels);
    f("interCountDownTime", &C::interCountDownTime);
    f("minCamSensitive", &C::minCamSensitive)("camSensitiveRange", &C::camSensitiveRange);
    f("questStarReward", &C::questStarReward)("levelAppearMagicBeanQuest", &C::levelAppearMagicBeanQuest);
}

ENGINE_REGISTER(ExtraFeatureConfig);
