#pragma once
#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// What the special offers count: help paid with ads per feature since its last offer, and when
// each offer was last made (local times).
class BreakAdsData {
public:
    // The least number of seconds between two offers of one feature.
    static constexpr int SpacingReward = 90;

    int refillNerfGunByAds = 0;
    int refillHalloweeGunByAds = 0;
    int luckySpinByAds = 0;
    int upgradeDiggerByAds = 0;
    int starsFromAds = 0;
    int petEatCount = 0;
    engine::DateTime lastSpecialReloadNerfGun = engine::DateTime::MinValue();
    engine::DateTime lastSpecialReloadHalloweeGun = engine::DateTime::MinValue();
    engine::DateTime lastSpecialRewardSpin = engine::DateTime::MinValue();
    engine::DateTime lastSpecialRewardDigging = engine::DateTime::MinValue();
    engine::DateTime lastSpecialRewardStars = engine::DateTime::MinValue();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const BreakAdsData&) const = default;
    static void DescribeSave(SaveFields<BreakAdsData>& f);
};
