#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Whether a DateTime is on the UTC clock, the local clock, or on neither (a plain calendar value).
enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time of day from 0001-01-01 to 9999-12-31 at 100 ns steps, with its kind.
// Local times use the runtime clock's local offset. Arithmetic stays inside the range.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}
    // A calendar moment; false when the fields name no real date and time.
    static bool TryMake(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                        DateTime& out);

    // 0001-01-01T00:00:00, of no kind.
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }
    // Now on the runtime's clock (the machine's when no runtime runs).
    static DateTime Now();
    static DateTime UtcNow();
    // The local clock's offset from UTC now.
    static std::chrono::minutes LocalOffset();
    static DateTime FromUtcTimePoint(TimePoint utc);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    // 0001-01-01 was a Monday.
    engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
    }
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - TimeOfDayTicks(), kind_); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
    // Seconds from `earlier` to this one (kinds are not looked at).
    double SecondsSince(const DateTime& earlier) const;

    // Unspecified times count as local, as they do when converted.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // ISO 8601 round-trip text: the fraction of a second without trailing zeros (none when 0),
    // then "Z" for UTC, the local offset ("+07:00") for local, nothing for unspecified.
    std::string ToRoundTripString() const;
    // Reads that text; an offset becomes a local time on this clock, "Z" a UTC time, none an
    // unspecified one. False for anything else.
    static bool TryParseRoundTrip(std::string_view text, DateTime& out);

    bool operator==(const DateTime&) const = default;
    bool operator<(const DateTime& o) const { return ticks_ < o.ticks_; }
    bool operator>(const DateTime& o) const { return ticks_ > o.ticks_; }
    bool operator<=(const DateTime& o) const { return ticks_ <= o.ticks_; }
    bool operator>=(const DateTime& o) const { return ticks_ >= o.ticks_; }

private:
    static constexpr int64_t Clamp(int64_t t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }
    int64_t TimeOfDayTicks() const { return ticks_ % kTicksPerDay; }

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
