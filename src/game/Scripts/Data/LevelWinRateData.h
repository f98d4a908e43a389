#pragma once
#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/Relay.h"

enum class GameMode : int;

template <class T>
class SaveFields;

// The first-win analytics state of one level.
struct LevelWinRateData {
    // Raised with the first-win rate, the level and the mode (analytics reports it).
    static inline engine::Relay<double, int, GameMode> onFirstWin;

    int playCount = 0;
    bool winRateTracked = false;

    // Raises onFirstWin with the rate (one win in playCount plays) the first time the level is won.
    // With no play counted there is no rate, so nothing is reported and a later win may still be.
    void TryTrackWinRate(int level, GameMode gameMode);

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const LevelWinRateData&) const = default;
    static void DescribeSave(SaveFields<LevelWinRateData>& f);
};
