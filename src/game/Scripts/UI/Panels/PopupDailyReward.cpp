/*
 * Answers from the game manager's data whether a gift is due, with no popup needing to be open.
 */
#include "Scripts/UI/Panels/PopupDailyReward.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

bool PopupDailyReward::IsClaimable() {
    GameManager* gm = GameManager::TryInstance();
    if (!gm) return false;
    const GameData& data = gm->data;
    // Both tests must pass: on a new day, 2 days claimed of 3 watered allows a claim, 3 of 3 does
    // not.
    return Utils::CompareDayDateTime(engine::DateTime::Now(), data.user.lastDailyRewardClaimTime) &&
           data.magicBeanData.claimedDays < data.magicBeanData.wateringDays;
}

void PopupDailyReward::Describe(engine::Fields<PopupDailyReward>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupDailyReward);
