/*
 * Answers frame-timing queries from the one TimeState bound by the game loop, and calendar queries
 * from a bound Clock or, failing that, the machine's. The Time accessors go through Timing(), so
 * the state must be bound before they are called, while Clock::Current() falls back by itself.
 * SteadyFrameTimer stands apart from both, on the monotonic clock.
 */
#include "engine/core/Time.h"

#include <cassert>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/Bound.h"

namespace engine {
namespace {
TimeState& Timing() {
    TimeState* state = Bound<TimeState>::Get();
    assert(state && "no game loop has bound its frame timing");
    return *state;
}
}  // namespace

float Time::DeltaTime() {
    const auto& s = Timing();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::UnscaledDeltaTime() { return Timing().unscaledDeltaTime; }
double Time::GameTime() {
    const auto& s = Timing();
    return s.inFixedStep ? s.fixedTime : s.time;
}
double Time::UnscaledTime() { return Timing().unscaledTime; }
double Time::RealtimeSinceStartup() { return Timing().realtime; }
float Time::FixedDeltaTime() { return Timing().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN steps fail this test and leave the previous step in force.
    if (seconds > 0) Timing().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return Timing().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of reversing it.
void Time::SetTimeScale(float scale) { Timing().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return Timing().frameCount; }
bool Time::InFixedStep() { return Timing().inFixedStep; }

const TimeState& Time::State() { return Timing(); }

const Clock& Clock::Current() {
    static const SystemClock machine;
    const Clock* bound = Bound<const Clock>::Get();
    return bound ? *bound : machine;
}

TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

std::chrono::minutes SystemClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 19800 becomes 330
    // minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

std::chrono::nanoseconds SteadyFrameTimer::Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SteadyFrameTimer::SleepUntil(std::chrono::nanoseconds when) {
    // Undoes the conversion in Now(), so `when` has to be counted from the same epoch, as Now()
    // plus a wait is.
    std::this_thread::sleep_until(
        std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(when)));
}

bool ParseUtc(const char* text, TimePoint& out) {
    int y, mo, d, h, mi, s;
    // Scanning stops after the seconds, so a closing Z needs no handling.
    if (std::sscanf(text, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return false;
    using namespace std::chrono;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Turns down dates such as February 30; `out` is still untouched here.
    if (!ymd.ok()) return false;
    out = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
    return true;
}

}  // namespace engine
