/*
 * Does calendar arithmetic on a single count of ticks since 0001-01-01, tagged as UTC, local or
 * unspecified. Calendar fields are worked out from the ticks through std::chrono, whose day count
 * starts in 1970, hence the shift by kEpochDays. Additions stop at the ends of the range instead
 * of overflowing. The present time and the local offset both come from the current Clock, so
 * conversions and the text form of local times depend on it.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

namespace {
using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = 719'162;
constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;

// Integer division drops the time of day. Tick 0 becomes day -719162 from 1970, which is
// 0001-01-01.
year_month_day CivilOf(int64_t ticks) {
    return year_month_day{sys_days{days{ticks / DateTime::kTicksPerDay - kEpochDays}}};
}

// Reads exactly count ASCII digits, with no sign or spaces. The length check comes first, so it
// may be called with positions past the end.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

const Clock& CurrentClock() { return Clock::Current(); }
}  // namespace

// Leaves out untouched when a part is out of range. The calendar check refuses days a month lacks,
// such as 2023-02-29, and second 60 is refused too.
bool DateTime::TryMake(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                       DateTime& out) {
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                             std::chrono::day{static_cast<unsigned>(day)}};
    if (year < 1 || year > 9999 || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59) {
        return false;
    }
    const int64_t dayNumber = sys_days{ymd}.time_since_epoch().count() + kEpochDays;
    // The time of day is at most 86399 seconds, so it cannot spill into the next day.
    out = DateTime(dayNumber * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * kTicksPerSecond, kind);
    return true;
}

DateTime DateTime::FromUtcTimePoint(TimePoint utc) {
    const auto since = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(utc.time_since_epoch());
    return DateTime(since.count() + kEpochDays * kTicksPerDay, DateTimeKind::Utc);
}

std::chrono::minutes DateTime::LocalOffset() { return CurrentClock().LocalOffset(); }

DateTime DateTime::UtcNow() { return FromUtcTimePoint(CurrentClock().UtcNow()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(ticks_).day())); }

// Stops at 0 or kMaxTicks. The limits are compared before adding, so the sum itself cannot
// overflow: adding -10 to tick 5 gives 0.
DateTime DateTime::AddTicks(int64_t ticks) const {
    if (ticks > 0 && ticks_ > kMaxTicks - ticks) return DateTime(kMaxTicks, kind_);
    if (ticks < 0 && ticks_ < -ticks) return DateTime(0, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * kTicksPerSecond);
    // NaN leaves the time unchanged. Huge and infinite values are caught before the cast, because
    // converting a double outside the int64_t range is undefined.
    if (std::isnan(ticks)) return *this;
    if (ticks >= static_cast<double>(kMaxTicks)) return AddTicks(kMaxTicks);
    if (ticks <= -static_cast<double>(kMaxTicks)) return AddTicks(-kMaxTicks);
    return AddTicks(static_cast<int64_t>(ticks));
}

// Compares raw ticks without looking at the kinds, so both times should be of the same kind.
// Negative when the other time is later.
double DateTime::SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

// An unspecified time is treated as local. The offset is the one the clock reports at the call,
// whatever the date: with +120 minutes, 14:00 becomes 12:00.
DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    DateTime out = AddTicks(-LocalOffset().count() * kTicksPerMinute);
    out.kind_ = DateTimeKind::Utc;
    return out;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An unspecified time is taken to be local already, so it changes its kind and keeps its
    // digits.
    if (kind_ == DateTimeKind::Unspecified) return DateTime(ticks_, DateTimeKind::Local);
    DateTime out = AddTicks(LocalOffset().count() * kTicksPerMinute);
    out.kind_ = DateTimeKind::Local;
    return out;
}

std::string DateTime::ToRoundTripString() const {
    // Written digit by digit (a save writes many of these): "yyyy-MM-ddTHH:mm:ss", the fraction
    // of a second without its trailing zeros, then the kind's "Z" or offset.
    char text[48];
    char* p = text;
    // Fills the field from the right, padding with zeros, then moves p past it. Digits beyond the
    // width would be cut off.
    auto digits = [&p](int64_t value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        p += width;
    };
    const year_month_day date = CivilOf(ticks_);
    const int64_t time = TimeOfDayTicks() / kTicksPerSecond;
    digits(static_cast<int>(date.year()), 4);
    *p++ = '-';
    digits(static_cast<unsigned>(date.month()), 2);
    *p++ = '-';
    digits(static_cast<unsigned>(date.day()), 2);
    *p++ = 'T';
    digits(time / 3600, 2);
    *p++ = ':';
    digits(time / 60 % 60, 2);
    *p++ = ':';
    digits(time % 60, 2);
    int fraction = static_cast<int>(ticks_ % kTicksPerSecond);
    if (fraction != 0) {
        int width = 7;
        // Each dropped zero shortens the width, which keeps leading zeros: 500000 ticks become 5
        // with width 2, written ".05". The loop ends because the fraction is not zero.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        *p++ = '.';
        digits(fraction, width);
    }
    if (kind_ == DateTimeKind::Utc) {
        *p++ = 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const int64_t offset = LocalOffset().count();
        // The sign is split off so that division and remainder work on a positive number: -90
        // minutes gives "-01:30".
        const int64_t magnitude = offset < 0 ? -offset : offset;
        *p++ = offset < 0 ? '-' : '+';
        // Hours in two digits at least, as many as there are.
        const int64_t hours = magnitude / 60;
        int width = 2;
        for (int64_t more = hours / 100; more > 0; more /= 10) ++width;
        digits(hours, width);
        *p++ = ':';
        digits(magnitude % 60, 2);
    }
    return std::string(text, p);
}

// Checks fixed positions for the first 19 characters, then an optional fraction and an optional
// "Z" or offset. The output is written on success alone.
bool DateTime::TryParseRoundTrip(std::string_view text, DateTime& out) {
    int year, month, day, hour, minute, second;
    if (text.size() < 19 || !Digits(text, 0, 4, year) || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second)) {
        return false;
    }
    DateTime face;
    if (!TryMake(year, month, day, hour, minute, second, DateTimeKind::Unspecified, face)) return false;
    size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int64_t fraction = 0;
        int digits = 0;
        // Takes at most seven digits; an eighth is left over and fails as a bad suffix.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return false;
        // Scales a short fraction up to ticks: ".5" is read as 5 and becomes 5000000.
        for (int i = digits; i < 7; ++i) fraction *= 10;
        face = face.AddTicks(fraction);
    }
    // Without a suffix the kind stays unspecified.
    if (at == text.size()) {
        out = face;
        return true;
    }
    if (text[at] == 'Z' && at + 1 == text.size()) {
        out = DateTime(face.ticks_, DateTimeKind::Utc);
        return true;
    }
    int offsetHours, offsetMinutes;
    if ((text[at] != '+' && text[at] != '-') || text.size() != at + 6 || !Digits(text, at + 1, 2, offsetHours) ||
        text[at + 3] != ':' || !Digits(text, at + 4, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
        return false;
    }
    // The offset is subtracted to reach UTC, then the clock's own offset is applied.
    // "12:00:00+02:00" is 10:00 UTC, and the result is local to this machine's clock rather than
    // to the written offset.
    const int64_t offset = (offsetHours * 60 + offsetMinutes) * (text[at] == '-' ? -1 : 1);
    out = DateTime(face.AddTicks(-offset * kTicksPerMinute).ticks_, DateTimeKind::Utc).ToLocalTime();
    return true;
}

}  // namespace engine
