/*
 * Describes the seed shelf for saving: the restock time and a map from slot to offer.
 */
#include "Scripts/Data/PlantStockData.h"

#include "Scripts/Data/SaveCodec.h"

void PlantSeedStockData::DescribeSave(SaveFields<PlantSeedStockData>& f) {
    f("plantType", &PlantSeedStockData::plantType)("seedCount", &PlantSeedStockData::seedCount, 0);
}

void PlantStockData::DescribeSave(SaveFields<PlantStockData>& f) {
    // Slot numbers become decimal text keys, so slot 2 is stored under "2".
    f("lastRestockTime", &PlantStockData::lastRestockTime)("stockSlotSeedMap", &PlantStockData::stockSlotSeedMap);
}
