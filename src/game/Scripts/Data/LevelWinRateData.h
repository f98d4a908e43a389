#pragma once

template <class T>
class SaveFields;

// The first-win analytics state of one level.
struct LevelWinRateData {
    int playCount = 0;
    bool winRateTracked = false;

    bool operator==(const LevelWinRateData&) const = default;
    static void DescribeSave(SaveFields<LevelWinRateData>& f);
};
