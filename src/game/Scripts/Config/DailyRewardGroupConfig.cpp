/*
 * Grants the rewards of one day from one of two lists, chosen by the magic bean's loop count: 0
 * uses the first-cycle list, anything else the loop list. Each reward entry then carries out its
 * own claim.
 */
#include "Scripts/Config/DailyRewardGroupConfig.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/GameManager.h"
#include "Scripts/Rewards/RewardConfigs.h"
#include "engine/content/Fields.h"
#include "engine/core/Saturating.h"

void DailyRewardGroupConfig::ClaimReward(int day) const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const int loop = gm->data.magicBeanData.loopCount;
    if (loop != 0) {
        // A day outside the loop list, or an empty slot in it, is skipped silently, while the
        // first cycle logs an error.
        if (day < 0 || day >= static_cast<int>(dailyRewardLoopItems.size()) || !dailyRewardLoopItems[day]) return;
        for (const RewardData& entry : dailyRewardLoopItems[day]->rewards) {
            // The quantity is changed on a copy, because the entry belongs to the shared config;
            // scaling it in place would multiply it again on the next claim.
            RewardData granted = entry;
            // A MoneyConfig entry of 100 at loop count 3 grants 300; other rewards keep their
            // listed quantity.
            if (dynamic_cast<MoneyConfig*>(entry.reward))
                granted.quantity = engine::SaturatingMul(entry.quantity, loop);
            granted.OnClaimReward();
        }
        return;
    }
    if (day < 0 || day >= static_cast<int>(dailyRewardItems.size()) || !dailyRewardItems[day]) {
        QLDebug::LogError("Missing daily reward config");
        return;
    }
    for (const RewardData& entry : dailyRewardItems[day]->rewards) entry.OnClaimReward();
}

void DailyRewardConfig::Describe(engine::Fields<DailyRewardConfig>& f) { f("rewards", &DailyRewardConfig::rewards); }

void DailyRewardGroupConfig::Describe(engine::Fields<DailyRewardGroupConfig>& f) {
    f("dailyRewardItems", &DailyRewardGroupConfig::dailyRewardItems);
    f("dailyRewardLoopItems", &DailyRewardGroupConfig::dailyRewardLoopItems);
}

ENGINE_REGISTER(DailyRewardConfig);
ENGINE_REGISTER(DailyRewardGroupConfig);
