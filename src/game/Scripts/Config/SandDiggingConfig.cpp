/*
 * Ties the sand pit's balance numbers to their content names and registers the asset type. Nothing
 * is computed or range-checked here, so the values pass on as given. The id strings are constants
 * of the class and are not content fields.
 */
#include "Scripts/Config/SandDiggingConfig.h"

#include "engine/content/Fields.h"

void SandDiggingConfig::Describe(engine::Fields<SandDiggingConfig>& f) {
    using C = SandDiggingConfig;
    f("maxEnergy", &C::maxEnergy)("energyChargeInterval", &C::energyChargeInterval);
    f("digSpeed", &C::digSpeed)("digRadius", &C::digRadius);
    f("energyPerUpgrade", &C::energyPerUpgrade)("energyBaseUpgradeCost", &C::energyBaseUpgradeCost);
    f("energyAdditionalUpgradeCost", &C::energyAdditionalUpgradeCost);
    // Dig speed and dig radius each come with a level cap; the energy upgrade has none among these
    // fields.
    f("digSpeedPerUpgrade", &C::digSpeedPerUpgrade)("maxDigSpeedLevel", &C::maxDigSpeedLevel);
    f("digSpeedBaseUpgradeCost", &C::digSpeedBaseUpgradeCost);
    f("digSpeedAdditionalUpgradeCost", &C::digSpeedAdditionalUpgradeCost);
    f("digRadiusPerUpgrade", &C::digRadiusPerUpgrade)("maxDigRadiusLevel", &C::maxDigRadiusLevel);
    f("digRadiusBaseUpgradeCost", &C::digRadiusBaseUpgradeCost);
    f("digRadiusAdditionalUpgradeCost", &C::digRadiusAdditionalUpgradeCost);
    f("moneySpawnCount", &C::moneySpawnCount)("starSpawnCount", &C::starSpawnCount);
    f("energySpawnCount", &C::energySpawnCount)("toySpawnCount", &C::toySpawnCount);
    // Starts at 3, while the other numbers start at 0.
    f("diggingAmountToShowSpecialReward", &C::diggingAmountToShowSpecialReward);
}

ENGINE_REGISTER(SandDiggingConfig);
