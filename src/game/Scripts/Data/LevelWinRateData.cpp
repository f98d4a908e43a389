/*
 * Turns a level's play count into a win rate reported at most once, and lists both fields for
 * saving.
 */
#include "Scripts/Data/LevelWinRateData.h"

#include "Scripts/Data/SaveCodec.h"

void LevelWinRateData::DescribeSave(SaveFields<LevelWinRateData>& f) {
    f("playCount", &LevelWinRateData::playCount, 0)("winRateTracked", &LevelWinRateData::winRateTracked);
}

void LevelWinRateData::TryTrackWinRate(int level, GameMode gameMode) {
    if (winRateTracked || playCount <= 0) return;
    winRateTracked = true;
    // A first win on the fourth play reports 1 / 4 = 0.25.
    onFirstWin.Invoke(1.0f / static_cast<float>(playCount), level, gameMode);
}
