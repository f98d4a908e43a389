/*
 * Runs the daily allowance of dart games and the state of the game in progress. VerifyData refills
 * the plays on a new local day, LoadData resumes or starts a game, and StartNewGame spends one
 * play. The high score and trophies survive both a recharge and a new game.
 */
#include "Scripts/Data/DartGameData.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Data/SaveCodec.h"

void DartGameData::VerifyData() {
    // Only StartNewGame moves this time, so until a game starts today, each call recharges again.
    if (lastGameStartTime.ToLocalTime().Date() == engine::DateTime::Now().Date()) return;
    Recharge();
}

void DartGameData::Recharge() {
    totalScore = 0;
    remainingThrows = 0;
    remainingPlay = MaxPlayCount;
    perfectCount = 0;
}

// A game with throws left resumes without spending a play; StartNewGame runs only when none
// remain.
bool DartGameData::LoadData() { return remainingThrows > 0 || StartNewGame(); }

bool DartGameData::StartNewGame() {
    // Refused before anything changes, so the last start time and scores stay as they were.
    if (remainingPlay <= 0) return false;
    lastGameStartTime = engine::DateTime::Now();
    remainingPlay -= 1;
    perfectCount = 0;
    totalScore = 0;
    remainingThrows = MaxThrowCount;
    return true;
}

int DartGameData::GetRechargeTime() const {
    const engine::DateTime now = engine::DateTime::Now();
    // Whole seconds to the next local midnight: at 23:59:30 the result is 30.
    return static_cast<int>(std::nearbyint(now.Date().AddDays(1).SecondsSince(now)));
}

bool DartGameData::IsTrophyCollected(DartTrophyType type) const {
    return std::find(trophiesUnlocked.begin(), trophiesUnlocked.end(), type) != trophiesUnlocked.end();
}

bool DartGameData::IsShowedNewIndicator(DartTrophyType type) const {
    return std::find(trophiesShowIndicator.begin(), trophiesShowIndicator.end(), type) != trophiesShowIndicator.end();
}

void DartGameData::DescribeSave(SaveFields<DartGameData>& f) {
    using C = DartGameData;
    f("lastGameStartTime", &C::lastGameStartTime)("totalScore", &C::totalScore, 0);
    f("remainingThrows", &C::remainingThrows, 0)("remainingPlay", &C::remainingPlay, 0);
    f("perfectCount", &C::perfectCount, 0)("highScore", &C::highScore, 0);
    f("trophiesUnlocked", &C::trophiesUnlocked)("trophiesShowIndicator", &C::trophiesShowIndicator);
}
