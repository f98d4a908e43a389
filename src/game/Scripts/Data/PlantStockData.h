#pragma once
#include "Scripts/Data/PlantType.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/OrderedDictionary.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// What one slot of the seed shelf offers.
struct PlantSeedStockData {
    PlantType plantType = PlantType::None;
    // 0 means out of stock.
    int seedCount = 0;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const PlantSeedStockData&) const = default;
    static void DescribeSave(SaveFields<PlantSeedStockData>& f);
};

// The seed shelf's last restock and the offers not yet bought, by slot.
struct PlantStockData {
    // The earliest time in a new game, so the first start restocks.
    engine::DateTime lastRestockTime = engine::DateTime::MinValue();
    OrderedDictionary<int, PlantSeedStockData> stockSlotSeedMap;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const PlantStockData&) const = default;
    static void DescribeSave(SaveFields<PlantStockData>& f);
};
