/*
 * Runs the sand pit's energy: digging spends it and elapsed time earns it back. One timestamp, the
 * start of the current charge interval, drives both the crediting and the countdown. Gains go
 * through AddEnergy, which applies the cap and notifies listeners, while OnDig changes the energy
 * directly and raises no event. VerifyData prepares a new record before crediting time.
 */
#include "Scripts/Data/SandDiggingData.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/SaveCodec.h"
#include "Scripts/EventGlobalManager.h"

namespace {
const SandDiggingConfig* Config() {
    const ConfigManager* cfg = ConfigManager::Instance();
    return cfg && cfg->gameCfg ? cfg->gameCfg->sandDiggingConfig : nullptr;
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

int SandDiggingData::GetMaxEnergy() const {
    const SandDiggingConfig* config = Config();
    if (!config) return 0;
    // Multiplied in 64 bits so that large values cannot overflow before the clamp. A base of 100
    // with 3 upgrades of 10 gives 130.
    return ClampToInt(config->maxEnergy + static_cast<int64_t>(config->energyPerUpgrade) * energyUpgradeCount);
}

void SandDiggingData::AddEnergy(int amount) {
    // The minimum also lowers energy that is already above the maximum.
    energy = ClampToInt(std::min<int64_t>(static_cast<int64_t>(energy) + amount, GetMaxEnergy()));
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onDiggingEnergyUpdate.Invoke();
}

void SandDiggingData::UpdateEnergy() {
    const SandDiggingConfig* config = Config();
    // A charge interval of zero or less would credit without end; such content charges nothing.
    if (!config || config->energyChargeInterval <= 0) return;
    const engine::DateTime now = engine::DateTime::Now();
    const double seconds = std::nearbyint(now.SecondsSince(lastTimeStartChargingEnergy));  // halves to even
    // Bounded so that the cast to int64_t is defined for any distance between the two times.
    const int64_t elapsed = static_cast<int64_t>(std::clamp(seconds, -9.0e15, 9.0e15));
    const int64_t gained = elapsed / config->energyChargeInterval;
    const int64_t rest = elapsed % config->energyChargeInterval;
    // Too little time, or a clock set back, leaves the start time untouched, so partial progress
    // is kept.
    if (gained <= 0) return;
    // With an interval of 60 and 150 seconds gone, 2 units are gained and the start moves to 30
    // seconds ago.
    lastTimeStartChargingEnergy = now.AddSeconds(static_cast<double>(-rest));
    AddEnergy(ClampToInt(gained));
}

void SandDiggingData::OnDig() {
    // Tested before the unit is spent; otherwise time that passed while full would count toward
    // recharging it.
    if (energy == GetMaxEnergy()) lastTimeStartChargingEnergy = engine::DateTime::Now();
    energy -= 1;
}

int SandDiggingData::GetRechargeTime() const {
    const SandDiggingConfig* config = Config();
    const int interval = config ? config->energyChargeInterval : 0;
    const double since = std::floor(engine::DateTime::Now().SecondsSince(lastTimeStartChargingEnergy));
    return ClampToInt(static_cast<int64_t>(interval) - static_cast<int64_t>(std::clamp(since, -9.0e15, 9.0e15)) + 1);
}

void SandDiggingData::VerifyData() {
    if (isNewData) {
        AddEnergy(GetMaxEnergy());
        indexDiggableObjectMap.Clear();
    }
    // This flag is saved, so a reloaded record is not refilled or cleared again.
    isNewData = false;
    UpdateEnergy();
}

void SandDiggingData::DescribeSave(SaveFields<SandDiggingData>& f) {
    using C = SandDiggingData;
    f("energy", &C::energy, 0)("energyUpgradeCount", &C::energyUpgradeCount, 0);
    f("digSpeedUpgradeCount", &C::digSpeedUpgradeCount, 0)("digRadiusUpgradeCount", &C::digRadiusUpgradeCount, 0);
    f("lastTimeStartChargingEnergy", &C::lastTimeStartChargingEnergy)("isNewData", &C::isNewData);
    f("indexDiggableObjectMap", &C::indexDiggableObjectMap)("collectedObjects", &C::collectedObjects);
    f("showedNewIndicatorObjects", &C::showedNewIndicatorObjects);
    // Written from the getter and ignored when read, since it follows from energy.
    f.ReadOnly("CanDig", &C::CanDig);
}
