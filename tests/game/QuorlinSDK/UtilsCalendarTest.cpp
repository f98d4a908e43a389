#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "support/TestWorld.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    DateTime out;
    EXPECT_TRUE(DateTime::TryMake(y, mo, d, h, mi, s, DateTimeKind::Local, out));
    return out;
}

TEST(UtilsCalendarTest, CompareDayDateTimeComparesWholeCalendarDates) {
    struct Case {
        const char* name;
        DateTime now, claim;
        bool earlierDay;
    };
    const Case cases[] = {
        {"yesterday", At(2026, 3, 10, 9), At(2026, 3, 9, 23), true},
        {"last day of the previous month", At(2026, 3, 1, 0, 5), At(2026, 2, 28, 23, 59), true},
        {"last day of the previous year", At(2026, 1, 1, 8), At(2025, 12, 31, 22), true},
        {"a later day in an earlier month", At(2026, 3, 10), At(2026, 2, 20), true},
        {"same day, earlier hour", At(2026, 3, 10, 23), At(2026, 3, 10, 0, 1), false},
        {"same day, later hour", At(2026, 3, 10, 1), At(2026, 3, 10, 22), false},
        // Field by field this would read as an earlier day (5 < 10); the clock was set back.
        {"a stored date after today", At(2026, 3, 10), At(2026, 4, 5), false},
        {"a stored date next year", At(2026, 3, 10), At(2027, 1, 1), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::CompareDayDateTime(c.now, c.claim), c.earlierDay) << c.name;
}

// The id pairs the ISO week with its own year, so days of different weeks never share one.
TEST(UtilsCalendarTest, WeekIdsUseTheIsoWeekBasedYear) {
    struct Case {
        DateTime day;
        const char* id;
    };
    const Case cases[] = {
        {At(2024, 12, 29), "52_2024"}, {At(2024, 12, 30), "1_2025"},  {At(2025, 1, 5), "1_2025"},
        {At(2021, 1, 3), "53_2020"},   {At(2020, 12, 31), "53_2020"}, {At(2026, 12, 31), "53_2026"},
        {At(2027, 1, 4), "1_2027"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::GetWeekTimeID(c.day), c.id) << c.day.ToRoundTripString();
    // The last days of December and the first week of that same year no longer share an id.
    EXPECT_NE(Utils::GetWeekTimeID(At(2024, 12, 30)), Utils::GetWeekTimeID(At(2024, 1, 1)));
}

TEST(UtilsCalendarTest, WeekdayMovesStopAtTheEndsOfTheCalendar) {
    const auto nine = std::chrono::hours(9);
    const DateTime last = DateTime::MaxValue();                     // 9999-12-31, a Friday
    const DateTime first = DateTime(0, DateTimeKind::Unspecified);  // 0001-01-01, a Monday
    EXPECT_EQ(Utils::GetNextDay(last, DayOfWeek::Monday, nine).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(Utils::GetNextDay(last.AddDays(-2), DayOfWeek::Friday, nine).Date(), last.Date());
    EXPECT_EQ(Utils::GetPrevDay(first, DayOfWeek::Sunday, nine).Ticks(), 0);
    EXPECT_EQ(Utils::GetPrevDay(first.AddDays(3), DayOfWeek::Monday, nine), first.AddSeconds(9 * 3600));
}

TEST(UtilsCalendarTest, WeekdayMovesAndIsoWeeks) {
    EXPECT_EQ(At(2026, 12, 27).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(At(2001, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    const auto nine = std::chrono::seconds(9 * 3600);
    // Monday 10:00, asking for Monday 09:00: the next one is a week later.
    EXPECT_EQ(Utils::GetNextDay(At(2026, 12, 28, 10), DayOfWeek::Monday, nine), At(2027, 1, 4, 9));
    EXPECT_EQ(Utils::GetNextDay(At(2026, 12, 28, 8), DayOfWeek::Monday, nine), At(2026, 12, 28, 9));
    EXPECT_EQ(Utils::GetPrevDay(At(2026, 12, 28, 8), DayOfWeek::Monday, nine), At(2026, 12, 21, 9));
    EXPECT_EQ(Utils::GetDateTimeOfDayWeek(At(2026, 12, 30, 15), DayOfWeek::Monday), At(2026, 12, 28));
    EXPECT_EQ(Utils::GetWeekTimeID(At(2026, 12, 27)), "52_2026");
    EXPECT_EQ(Utils::GetWeekTimeID(At(2027, 1, 1)), "53_2026");  // ISO week 53 of 2026
    EXPECT_EQ(Utils::GetWeekTimeID(At(2026, 1, 1)), "1_2026");
}

}  // namespace
