#pragma once
#include "engine/content/Asset.h"

// The prize wheel's free spins and the special offer's spins.
class LuckyWheelConfig : public engine::Asset {
public:
    int dailyFreeSpin = 0;
    // Seconds between two free spins.
    int freeSpinCooldown = 0;
    int specialSpinReward = 3;

    static void Describe(engine::Fields<LuckyWheelConfig>& f);
};
