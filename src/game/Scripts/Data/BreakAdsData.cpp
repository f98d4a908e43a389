#include "Scripts/Data/BreakAdsData.h"

#include "Scripts/Data/SaveCodec.h"

void BreakAdsData::DescribeSave(SaveFields<BreakAdsData>& f) {
    using C = BreakAdsData;
    f("refillNerfGunByAds", &C::refillNerfGunByAds)("refillHalloweeGunByAds", &C::refillHalloweeGunByAds);
    f("luckySpinByAds", &C::luckySpinByAds)("upgradeDiggerByAds", &C::upgradeDiggerByAds);
    f("starsFromAds", &C::starsFromAds)("petEatCount", &C::petEatCount);
    f("lastSpecialReloadNerfGun", &C::lastSpecialReloadNerfGun);
    f("lastSpecialReloadHalloweeGun", &C::lastSpecialReloadHalloweeGun);
    f("lastSpecialRewardSpin", &C::lastSpecialRewardSpin)("lastSpecialRewardDigging", &C::lastSpecialRewardDigging);
    f("lastSpecialRewardStars", &C::lastSpecialRewardStars);
}
