#include "Scripts/Data/MagicBeanData.h"

#include "Scripts/Data/SaveCodec.h"

void MagicBeanData::DescribeSave(SaveFields<MagicBeanData>& f) {
    using C = MagicBeanData;
    f("currentLevel", &C::currentLevel)("claimedDays", &C::claimedDays)("wateringDays", &C::wateringDays);
    f("loopCount", &C::loopCount)("lastTimeWateringTree", &C::lastTimeWateringTree);
    f("rewardsClaimed", &C::rewardsClaimed);
    f.ReadOnly("IsOpenTreeHouse", &C::IsOpenTreeHouse);
}
