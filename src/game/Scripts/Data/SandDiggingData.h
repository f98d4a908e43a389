#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// The sand pit's saved state: energy and its charging clock, the upgrades and the buried layout.
class SandDiggingData {
public:
    int energy = 0;
    int energyUpgradeCount = 0;
    int digSpeedUpgradeCount = 0;
    int digRadiusUpgradeCount = 0;
    // The start of the charge interval now running (local time).
    engine::DateTime lastTimeStartChargingEnergy = engine::DateTime::Now();
    // Cleared by the first check after loading.
    bool isNewData = true;
    // Burial point index -> object id.
    SerializedDictionary<int, std::string> indexDiggableObjectMap;
    std::vector<std::string> collectedObjects;
    std::vector<std::string> showedNewIndicatorObjects;

    int GetMaxEnergy() const;
    bool CanDig() const { return energy > 0; }
    // Adds energy up to the maximum and tells the listeners (also when nothing changed).
    void AddEnergy(int amount);
    // Credits one unit per whole charge interval passed since the clock started, keeping the
    // leftover seconds for the next unit.
    void UpdateEnergy();
    // Spends a unit; spending from full starts the charging clock.
    void OnDig();
    void RechargeFullEnergy() { AddEnergy(GetMaxEnergy()); }
    // Seconds until the next unit.
    int GetRechargeTime() const;
    // A new record starts full with no layout; then the charge since the last run is credited.
    void VerifyData();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const SandDiggingData&) const = default;
    static void DescribeSave(SaveFields<SandDiggingData>& f);
};
