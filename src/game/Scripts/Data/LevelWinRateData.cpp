#include "Scripts/Data/LevelWinRateData.h"

#include "Scripts/Data/SaveCodec.h"

void LevelWinRateData::DescribeSave(SaveFields<LevelWinRateData>& f) {
    f("playCount", &LevelWinRateData::playCount)("winRateTracked", &LevelWinRateData::winRateTracked);
}
