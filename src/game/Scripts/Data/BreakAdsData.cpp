/*
 * Lists the offer counters and offer times under their saved names. A renamed key would no longer
 * match existing saves, so the odd spellings must stay.
 */
#include "Scripts/Data/BreakAdsData.h"

#include "Scripts/Data/SaveCodec.h"

void BreakAdsData::DescribeSave(SaveFields<BreakAdsData>& f) {
    using C = BreakAdsData;
    f("refillNerfGunByAds", &C::refillNerfGunByAds, 0)("refillHalloweeGunByAds", &C::refillHalloweeGunByAds, 0);
    f("luckySpinByAds", &C::luckySpinByAds, 0)("upgradeDiggerByAds", &C::upgradeDiggerByAds, 0);
    // petEatCount is the one counter without a matching offer time below.
    f("starsFromAds", &C::starsFromAds, 0)("petEatCount", &C::petEatCount, 0);
    f("lastSpecialReloadNerfGun", &C::lastSpecialReloadNerfGun);
    f("lastSpecialReloadHalloweeGun", &C::lastSpecialReloadHalloweeGun);
    f("lastSpecialRewardSpin", &C::lastSpecialRewardSpin)("lastSpecialRewardDigging", &C::lastSpecialRewardDigging);
    f("lastSpecialRewardStars", &C::lastSpecialRewardStars);
}
