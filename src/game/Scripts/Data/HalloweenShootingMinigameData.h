#pragma once
#include <array>
#include <optional>
#include <string>

#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// The shooting minigame: turns and their recharge, games played, points on the reward track and
// the rewards claimed. Its two times are texts that may be null; they hold ISO 8601 local times.
class HalloweenShootingMinigameData {
public:
    static constexpr int MaxPoint = 5000;
    static constexpr int MaxPlayTime = 3;
    // Minutes a turn takes to come back.
    static constexpr int CoolDown = 15;

    // From when waiting time counts: the last game's start, moved on by every turn credited since.
    std::optional<std::string> lastPlayedTime;
    // When the next turn is due; empty when none is (turns full).
    std::optional<std::string> nextRechargeTurnTime;
    int remainingPlayTime = 0;
    int playTime = 0;
    int progressPoint = 0;
    std::array<bool, 6> claimedList{};

    int GetMaxPoint() const { return MaxPoint; }
    int GetMaxPlayTime() const { return MaxPlayTime; }
    bool IsPlayGameable() const { return remainingPlayTime > 0; }
    // The turn check: a fresh record gets its turns; otherwise each whole cooldown waited since
    // lastPlayedTime gives one back, up to the maximum.
    void VerifyData(bool isReturnGame);
    // Takes the turn of a game that starts.
    void SetRemainingPlayTime();
    // One turn from the out-of-turns countdown.
    void RechargeTurn();
    // All turns back.
    void Recharge() { remainingPlayTime = MaxPlayTime; }
    // Whole seconds until nextRechargeTurnTime; 0 when none is due.
    int GetCurrentCountDownTime() const;

    // The text form of a time as these fields hold it.
    static std::string TimeText(const engine::DateTime& time);

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const HalloweenShootingMinigameData&) const = default;
    static void DescribeSave(SaveFields<HalloweenShootingMinigameData>& f);
};
