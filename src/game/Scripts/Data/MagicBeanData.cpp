/*
 * Maps the bean's growth and reward progress to named members of the saved document.
 */
#include "Scripts/Data/MagicBeanData.h"

#include "Scripts/Data/SaveCodec.h"

void MagicBeanData::DescribeSave(SaveFields<MagicBeanData>& f) {
    using C = MagicBeanData;
    // A level outside 0 to 7 is not clamped: a stored 9 loads as the default 0.
    f("currentLevel", &C::currentLevel, 0, C::MaxLevel)("claimedDays", &C::claimedDays, 0)("wateringDays",
                                                                                           &C::wateringDays, 0);
    f("loopCount", &C::loopCount, 0)("lastTimeWateringTree", &C::lastTimeWateringTree);
    f("rewardsClaimed", &C::rewardsClaimed);
    // Derived from currentLevel, so it is written but ignored when read.
    f.ReadOnly("IsOpenTreeHouse", &C::IsOpenTreeHouse);
}
