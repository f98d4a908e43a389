/*
 * Counts the turns of the shooting minigame and gives them back for time waited.
 * SetRemainingPlayTime takes a turn and restarts the wait, VerifyData later credits the whole
 * cooldowns since then, and RechargeTurn adds a single turn. They share lastPlayedTime, where the
 * wait begins, and nextRechargeTurnTime, which GetCurrentCountDownTime turns into seconds.
 */
#include "Scripts/Data/HalloweenShootingMinigameData.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Data/SaveCodec.h"
#include "engine/core/Log.h"

namespace {
bool IsUnset(const std::optional<std::string>& text) { return !text || text->empty(); }

bool TryRead(const std::optional<std::string>& text, engine::DateTime& out) {
    if (IsUnset(text) || !engine::DateTime::TryParseRoundTrip(*text, out)) return false;
    // The callers compare the result with Now(), so it has to be local time as well.
    out = out.ToLocalTime();
    return true;
}
}  // namespace

std::string HalloweenShootingMinigameData::TimeText(const engine::DateTime& time) { return time.ToRoundTripString(); }

void HalloweenShootingMinigameData::VerifyData(bool isReturnGame) {
    const engine::DateTime now = engine::DateTime::Now();
    // An empty text counts as unset like null, so a record written with empty texts still starts.
    if (IsUnset(lastPlayedTime) && IsUnset(nextRechargeTurnTime)) {
        // The minimum time gives a text that is not empty, so the next check does not take the
        // record for a fresh one and refill it.
        lastPlayedTime = TimeText(engine::DateTime::MinValue());
        nextRechargeTurnTime = TimeText(engine::DateTime::MinValue());
        remainingPlayTime = MaxPlayTime;
    }
    // With all turns present there is nothing to credit. The second test also protects the later
    // reads of lastPlayedTime, which may be null while the other time is set.
    if (remainingPlayTime > MaxPlayTime - 1 || IsUnset(lastPlayedTime)) return;

    engine::DateTime last;
    if (!TryRead(lastPlayedTime, last)) {
        engine::Log::Warning("shooting minigame: unreadable last play time '" + *lastPlayedTime +
                             "'; the turns are refilled");
        lastPlayedTime = TimeText(now);
        nextRechargeTurnTime = "";
        remainingPlayTime = MaxPlayTime;
        return;
    }
    double minutes = now.SecondsSince(last) / 60;
    // A clock set back would take turns away; waiting starts again from now instead.
    if (minutes < 0) {
        last = now;
        minutes = 0;
    }
    // Only whole cooldowns count: 40 minutes give 2 turns. The cap keeps the conversion to an
    // integer in range after a very long wait.
    const int64_t turns = static_cast<int64_t>(std::min(std::trunc(minutes / CoolDown), 1.0e9));
    // Moves the start by the credited time only, so the remainder is not lost: after 40 minutes it
    // moves 30, and 10 still count towards the next turn.
    lastPlayedTime = TimeText(last.AddMinutes(static_cast<double>(turns) * CoolDown));
    if (remainingPlayTime + turns > MaxPlayTime) {
        remainingPlayTime = MaxPlayTime;
        nextRechargeTurnTime = "";
    } else {
        remainingPlayTime += static_cast<int>(turns);
        // The time left of the current cooldown: 40 minutes waited leave 10 over, so the next turn
        // is due in 5.
        if (isReturnGame) nextRechargeTurnTime = TimeText(now.AddMinutes(CoolDown - std::fmod(minutes, CoolDown)));
    }
}

void HalloweenShootingMinigameData::SetRemainingPlayTime() {
    const engine::DateTime now = engine::DateTime::Now();
    // There is no stop at 0 here, so IsPlayGameable has to be checked before the call.
    remainingPlayTime -= 1;
    lastPlayedTime = TimeText(now);
    // Only the first turn taken from a full set, 3 to 2, starts the countdown. Later ones leave
    // the due time as it is.
    if (remainingPlayTime == MaxPlayTime - 1) nextRechargeTurnTime = TimeText(now.AddMinutes(CoolDown));
}

void HalloweenShootingMinigameData::RechargeTurn() {
    const engine::DateTime now = engine::DateTime::Now();
    remainingPlayTime += 1;
    lastPlayedTime = TimeText(now);
    if (remainingPlayTime <= MaxPlayTime - 1) nextRechargeTurnTime = TimeText(now.AddMinutes(CoolDown));
}

int HalloweenShootingMinigameData::GetCurrentCountDownTime() const {
    engine::DateTime due;
    if (!TryRead(nextRechargeTurnTime, due)) return 0;
    // Fractions are dropped, so 4.9 seconds read as 4. A due time already past gives a negative
    // number.
    const double seconds = std::trunc(due.SecondsSince(engine::DateTime::Now()));
    // Keeps a far-off time within the range of int before the conversion.
    return static_cast<int>(std::clamp(seconds, -2.0e9, 2.0e9));
}

void HalloweenShootingMinigameData::DescribeSave(SaveFields<HalloweenShootingMinigameData>& f) {
    using C = HalloweenShootingMinigameData;
    f("lastPlayedTime", &C::lastPlayedTime)("nextRechargeTurnTime", &C::nextRechargeTurnTime);
    f("remainingPlayTime", &C::remainingPlayTime, 0, C::MaxPlayTime)("playTime", &C::playTime, 0);
    f("progressPoint", &C::progressPoint, 0)("claimedList", &C::claimedList);
}
