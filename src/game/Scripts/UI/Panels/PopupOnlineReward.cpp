/*
 * Works out the wait for the next gift from the last claim, the configured interval and the real
 * time since startup, with no popup needing to be open.
 */
#include "Scripts/UI/Panels/PopupOnlineReward.h"

#include <cmath>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

int PopupOnlineReward::GetRemainTime() {
    const ConfigManager* cfg = ConfigManager::Instance();
    const ExtraFeatureConfig* extra = cfg && cfg->gameCfg ? cfg->gameCfg->extraFeatureConfig : nullptr;
    const double interval = extra ? extra->onlineRewardInterval : 0;
    GameManager* gm = GameManager::TryInstance();
    // A claim at 100 s with an interval of 300 s, asked at 250.4 s, leaves 149.6 and gives 150.
    // Without a manager the count starts from 0, the start of the run.
    const double lastClaim = gm ? gm->lastClaimOnlineGiftTime : 0;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(lastClaim + interval - engine::Time::RealtimeSinceStartup()));
}

void PopupOnlineReward::Describe(engine::Fields<PopupOnlineReward>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupOnlineReward);
