#pragma once

enum class GameMode : int;

template <class T>
class SaveFields;

// The first-win analytics state of one level.
struct LevelWinRateData {
    int playCount = 0;
    bool winRateTracked = false;

    // Reports the first-win rate (one win in playCount plays) the first time the level is won.
    // With no play counted there is no rate, so nothing is reported and a later win may still be.
    void TryTrackWinRate(int level, GameMode gameMode);

    bool operator==(const LevelWinRateData&) const = default;
    static void DescribeSave(SaveFields<LevelWinRateData>& f);
};
