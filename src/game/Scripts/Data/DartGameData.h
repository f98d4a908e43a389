#pragma once
#include <vector>

#include "Scripts/Data/DartTrophyType.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// The darts game: today's games and the throws of the current one, scores and trophies.
class DartGameData {
public:
    static constexpr int MaxPlayCount = 3;
    static constexpr int MaxThrowCount = 5;
    static constexpr int MaxScore = 500;

    // Local time.
    engine::DateTime lastGameStartTime = engine::DateTime::MinValue();
    int totalScore = 0;
    int remainingThrows = 3;
    int remainingPlay = 3;
    int perfectCount = 0;
    int highScore = 0;
    std::vector<DartTrophyType> trophiesUnlocked;
    std::vector<DartTrophyType> trophiesShowIndicator;

    // A new day refills the games and ends the current one. A start stored on a later day than
    // today (the clock was set back) counts as another day too.
    void VerifyData();
    // Refills the games and ends the current one.
    void Recharge();
    // Goes on with the current game, or starts a new one; false when none is left today.
    bool LoadData();
    bool StartNewGame();
    // Seconds to the next local midnight.
    int GetRechargeTime() const;
    bool IsTrophyCollected(DartTrophyType type) const;
    bool IsShowedNewIndicator(DartTrophyType type) const;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const DartGameData&) const = default;
    static void DescribeSave(SaveFields<DartGameData>& f);
};
