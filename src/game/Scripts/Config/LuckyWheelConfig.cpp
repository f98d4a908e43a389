/*
 * Registers the wheel config and binds its free spin count, cooldown and special offer spins to
 * the content.
 */
#include "Scripts/Config/LuckyWheelConfig.h"

#include "engine/content/Fields.h"

void LuckyWheelConfig::Describe(engine::Fields<LuckyWheelConfig>& f) {
    f("dailyFreeSpin", &LuckyWheelConfig::dailyFreeSpin)("freeSpinCooldown", &LuckyWheelConfig::freeSpinCooldown);
    f("specialSpinReward", &LuckyWheelConfig::specialSpinReward);
}

ENGINE_REGISTER(LuckyWheelConfig);
