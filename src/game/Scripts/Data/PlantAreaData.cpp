/*
 * Describes three nested records: a bed's plantMap holds plants, and each plant's hatchables hold
 * its products, so saving a bed writes them all.
 */
#include "Scripts/Data/PlantAreaData.h"

#include "Scripts/Data/SaveCodec.h"

void PlantHatchableData::DescribeSave(SaveFields<PlantHatchableData>& f) {
    f("id", &PlantHatchableData::id)("sizeModifier", &PlantHatchableData::sizeModifier);
}

void PlantData::DescribeSave(SaveFields<PlantData>& f) {
    f("type", &PlantData::type)("plantTime", &PlantData::plantTime)("lastWaterTime", &PlantData::lastWaterTime);
    f("hatchables", &PlantData::hatchables);
}

void PlantAreaData::DescribeSave(SaveFields<PlantAreaData>& f) {
    // A cell whose value is neither an object nor null is dropped; the other cells still load.
    f("plantMap", &PlantAreaData::plantMap)("isUnlocked", &PlantAreaData::isUnlocked);
    f("isSprinklerUnlocked", &PlantAreaData::isSprinklerUnlocked);
}
