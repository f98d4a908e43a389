/*
 * Books selfies and refills the daily free ones. Counters and time are updated before the hub's
 * event is raised, so listeners read the new values.
 */
#include "Scripts/Data/SelfieData.h"

#include <algorithm>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/SaveCodec.h"
#include "Scripts/EventGlobalManager.h"
#include "engine/core/Saturating.h"

void SelfieData::OnTakeSelfie(int likeCount) {
    selfieCount = engine::SaturatingAdd(selfieCount, 1);
    if (freeShoot > 0) freeShoot -= 1;
    mostLikeCount = std::max(mostLikeCount, likeCount);
    lastShootTime = engine::DateTime::Now();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onTakeSelfie.Invoke();
}

void SelfieData::VerifyData() {
    // Calendar days are compared, so a late evening selfie allows a refill after midnight. The
    // refill leaves lastShootTime alone and repeats until OnTakeSelfie moves it.
    if (engine::DateTime::Now().Date() <= lastShootTime.ToLocalTime().Date()) return;
    const ConfigManager* cfg = ConfigManager::Instance();
    const SelfieConfig* selfie = cfg && cfg->gameCfg ? cfg->gameCfg->selfieConfig : nullptr;
    freeShoot = selfie ? selfie->maxDailyFreeShoot : 0;
}

void SelfieData::DescribeSave(SaveFields<SelfieData>& f) {
    f("freeShoot", &SelfieData::freeShoot, 0)("selfieCount", &SelfieData::selfieCount, 0);
    f("mostLikeCount", &SelfieData::mostLikeCount, 0)("tutShown", &SelfieData::tutShown);
    f("lastShootTime", &SelfieData::lastShootTime);
}
