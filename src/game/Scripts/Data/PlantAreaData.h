#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/PlantType.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/OrderedDictionary.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// One product still hanging on a ripe plant.
struct PlantHatchableData {
    // Its place among the ripe model's harvest points.
    int id = 0;
    float sizeModifier = 1;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const PlantHatchableData&) const = default;
    static void DescribeSave(SaveFields<PlantHatchableData>& f);
};

// A sown cell of a garden bed.
struct PlantData {
    PlantType type = PlantType::None;
    // When the plant counts as sown (UTC); every watering moves it back.
    engine::DateTime plantTime = engine::DateTime::UtcNow();
    // The earliest time means never watered.
    engine::DateTime lastWaterTime = engine::DateTime::MinValue();
    // Empty while growing; the products left once ripe.
    std::vector<PlantHatchableData> hatchables;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const PlantData&) const = default;
    static void DescribeSave(SaveFields<PlantData>& f);
};

// The saved state of one garden bed.
struct PlantAreaData {
    // The sown cells by slot key ("row_column").
    OrderedDictionary<std::string, PlantData> plantMap;
    bool isUnlocked = false;
    bool isSprinklerUnlocked = false;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const PlantAreaData&) const = default;
    static void DescribeSave(SaveFields<PlantAreaData>& f);
};
