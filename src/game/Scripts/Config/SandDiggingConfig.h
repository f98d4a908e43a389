#pragma once
#include <string>

#include "engine/content/Asset.h"

// The balance of the sand pit: energy, dig speed and radius, their upgrades and the buried finds.
class SandDiggingConfig : public engine::Asset {
public:
    static inline const std::string MoneyId = "Money";
    static inline const std::string EnergyId = "Energy";
    static inline const std::string ChestId = "Chest";
    static inline const std::string StarId = "Star";

    int maxEnergy = 0;
    // Seconds per refilled unit of energy.
    int energyChargeInterval = 0;
    float digSpeed = 0;
    float digRadius = 0;
    int energyPerUpgrade = 0;
    int energyBaseUpgradeCost = 0;
    int energyAdditionalUpgradeCost = 0;
    float digSpeedPerUpgrade = 0;
    int maxDigSpeedLevel = 0;
    int digSpeedBaseUpgradeCost = 0;
    int digSpeedAdditionalUpgradeCost = 0;
    float digRadiusPerUpgrade = 0;
    int maxDigRadiusLevel = 0;
    int digRadiusBaseUpgradeCost = 0;
    int digRadiusAdditionalUpgradeCost = 0;
    int moneySpawnCount = 0;
    int starSpawnCount = 0;
    int energySpawnCount = 0;
    int toySpawnCount = 0;
    int diggingAmountToShowSpecialReward = 3;

    static void Describe(engine::Fields<SandDiggingConfig>& f);
};
