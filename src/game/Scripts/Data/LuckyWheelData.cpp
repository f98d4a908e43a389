/*
 * Pays for spins from two counters, the free one before the reward one. The time of the last free
 * spin serves twice: the cooldown runs from it, and VerifyData compares its day with today's to
 * decide on a refill. Amounts come from the configuration, with fallbacks when there is none.
 */
#include "Scripts/Data/LuckyWheelData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/SaveCodec.h"

namespace {
const LuckyWheelConfig* Config() {
    const ConfigManager* cfg = ConfigManager::Instance();
    return cfg && cfg->gameCfg ? cfg->gameCfg->luckyWheelConfig : nullptr;
}
}  // namespace

void LuckyWheelData::OnSpin() {
    if (CanSpinFree()) {
        freeSpin -= 1;
        lastFreeSpinTime = engine::DateTime::Now();
    } else if (rewardSpin > 0) {
        rewardSpin -= 1;
    }
}

bool LuckyWheelData::CanSpinFree() const { return freeSpin > 0 && GetFreeSpinCooldown() <= 0; }

int LuckyWheelData::GetFreeSpinCooldown() const {
    const LuckyWheelConfig* config = Config();
    const double since = std::floor(engine::DateTime::Now().SecondsSince(lastFreeSpinTime));
    // With a cooldown of 300 and 120.7 seconds gone, floor gives 120 and 180 are left.
    const double left = (config ? config->freeSpinCooldown : 0) - since;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Clamped first, because casting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(left, lo, hi));
}

void LuckyWheelData::VerifyData() {
    if (engine::DateTime::Now().Date() <= lastFreeSpinTime.ToLocalTime().Date()) return;
    const LuckyWheelConfig* config = Config();
    // The time stays as it was, so until a free spin is used each later call sets this same count
    // again.
    freeSpin = config ? config->dailyFreeSpin : 0;
}

void LuckyWheelData::SpecialSpinReward() {
    const LuckyWheelConfig* config = Config();
    rewardSpin = config ? config->specialSpinReward : LuckyWheelConfig().specialSpinReward;
}

void LuckyWheelData::DescribeSave(SaveFields<LuckyWheelData>& f) {
    f("freeSpin", &LuckyWheelData::freeSpin, 0)("rewardSpin", &LuckyWheelData::rewardSpin, 0);
    f("lastFreeSpinTime", &LuckyWheelData::lastFreeSpinTime);
}
