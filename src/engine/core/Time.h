#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Frame timing of the running game, read through the static accessors of Time.
struct TimeState {
    double time = 0;          // game time: sum of scaled deltas
    double unscaledTime = 0;  // sum of unscaled deltas
    double realtime = 0;      // seconds since start, on the frame clock
    double fixedTime = 0;     // game time at the current or last fixed step
    float deltaTime = 0;      // scaled delta of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The game's clocks. In a fixed step DeltaTime is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();
    // The frame timing bound by the game loop (Bound<TimeState>).
    static const TimeState& State();
};

using TimePoint = std::chrono::system_clock::time_point;

// Calendar time: UTC now and the local offset. Injectable so tests control dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint UtcNow() const = 0;
    virtual std::chrono::minutes LocalOffset() const = 0;
    TimePoint LocalNow() const { return UtcNow() + LocalOffset(); }

    // The clock the game loop bound (Bound<const Clock>), else the machine's.
    static const Clock& Current();
};

// The machine's clock and time zone.
class SystemClock : public Clock {
public:
    TimePoint UtcNow() const override;
    std::chrono::minutes LocalOffset() const override;
};

// The monotonic clock the game loop times and paces its frames by. Injectable so tests run the
// pacing on a clock of their own.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    // Time since an arbitrary start; never goes back.
    virtual std::chrono::nanoseconds Now() = 0;
    // Returns at `when` or later; at once when it has passed.
    virtual void SleepUntil(std::chrono::nanoseconds when) = 0;
};

// The machine's steady clock.
class SteadyFrameTimer : public FrameTimer {
public:
    std::chrono::nanoseconds Now() override;
    void SleepUntil(std::chrono::nanoseconds when) override;
};

// A clock that starts at a given instant and moves only when told (or with the frame clock).
class ManualClock : public Clock {
public:
    explicit ManualClock(TimePoint start, std::chrono::minutes offset = std::chrono::minutes(0))
        : now_(start), offset_(offset) {}
    TimePoint UtcNow() const override { return now_; }
    std::chrono::minutes LocalOffset() const override { return offset_; }
    void Set(TimePoint t) { now_ = t; }
    void Advance(std::chrono::duration<double> d) {
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }
    void SetOffset(std::chrono::minutes offset) { offset_ = offset; }
    // When set, the clock advances by each frame's unscaled delta.
    bool followFrames = true;

private:
    TimePoint now_;
    std::chrono::minutes offset_;
};

// Parses "YYYY-MM-DDTHH:MM:SS" (optionally ending in Z) as UTC.
bool ParseUtc(const char* text, TimePoint& out);

}  // namespace engine
