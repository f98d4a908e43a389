#pragma once
#include "Scripts/Data/PlantType.h"
#include "engine/core/Relay.h"

// What the situations need of the house objects they disturb, until those objects exist: each
// object of the house implements the one that fits it.

// The toy train that runs out of battery.
class ISituationTrain {
public:
    virtual ~ISituationTrain() = default;
    virtual bool NeedsCharging() const = 0;
    // Out of battery, showing its indicator.
    virtual void StartSituation() = 0;
    // Charged again.
    virtual void GetCharged() = 0;
};

// A picture frame that gets dirty.
class ISituationPictureFrame {
public:
    virtual ~ISituationPictureFrame() = default;
    // Raised when the player cleans it (picks the dirty frame up).
    virtual engine::Relay<>& OnClean() = 0;
    // Dirty, notice shown.
    virtual void StartSituation() = 0;
    // Clean, notice hidden.
    virtual void ClearSituation() = 0;
};

// The insect areas of the house.
class ISituationInsects {
public:
    virtual ~ISituationInsects() = default;
    // Raised when the last insect dies.
    virtual engine::Relay<>& OnAllInsectDie() = 0;
    // Every area spawns an insect.
    virtual void StartSituation() = 0;
    virtual void ClearSituation() = 0;
};

// The garden and the sister, as the flower wish sees them.
class ISituationFlowerWish {
public:
    virtual ~ISituationFlowerWish() = default;
    // A fully grown plant of the type stands in the garden.
    virtual bool HasGrownPlant(PlantType type) const = 0;
    // The sister is doing no activity.
    virtual bool IsSisterFree() const = 0;
    // The sister starts wanting a flower of the type.
    virtual void WantFlower(PlantType type) = 0;
};
