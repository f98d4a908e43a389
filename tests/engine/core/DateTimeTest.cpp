/*
 * Checks DateTime against a test clock whose UTC offset each test sets as it needs. Values are
 * built from calendar parts with a kind (Utc, Local or Unspecified), then compared after clock
 * reads, conversion to and from round-trip text, and arithmetic. Local results depend on the
 * world's clock, so a test that uses them creates its world and sets the offset before it builds
 * or parses a time.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

DateTime Make(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
    DateTime t;
    // A refused date is recorded as a test failure but does not stop the test; the caller still
    // gets a DateTime back.
    EXPECT_TRUE(DateTime::TryMake(y, mo, d, h, mi, s, kind, t));
    return t;
}

TEST(DateTimeTest, NowFollowsTheRuntimeClockAndItsOffset) {
    test::TestWorld world;  // 2026-01-01 00:00 UTC
    world.Clock().SetOffset(std::chrono::minutes(7 * 60));
    EXPECT_EQ(DateTime::UtcNow(), Make(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::Now(), Make(2026, 1, 1, 7, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST(DateTimeTest, RoundTripTextHasTheFractionWithoutTrailingZerosAndTheKind) {
    test::TestWorld world;
    // Minus 210 minutes, a zone that is not on a full hour, so the suffix must carry minutes too:
    // "-03:30".
    world.Clock().SetOffset(std::chrono::minutes(-(3 * 60 + 30)));
    struct Case {
        DateTime time;
        const char* text;
    };
    // A tick is 100 ns, so seven digits hold every fraction: 5000000 ticks print as ".5" and 1200
    // ticks as ".00012". The kind decides the ending: "Z" for Utc, the clock's offset for Local,
    // nothing for Unspecified.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
        {Make(2025, 6, 1, 10, 20, 30, DateTimeKind::Utc).AddTicks(1234567), "2025-06-01T10:20:30.1234567Z"},
        {Make(2025, 6, 1, 10, 20, 30, DateTimeKind::Local).AddTicks(5000000), "2025-06-01T10:20:30.5-03:30"},
        {Make(2024, 2, 29, 0, 0, 0, DateTimeKind::Unspecified).AddTicks(1200), "2024-02-29T00:00:00.00012"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToRoundTripString(), c.text);
        DateTime back;
        ASSERT_TRUE(DateTime::TryParseRoundTrip(c.text, back)) << c.text;
        EXPECT_EQ(back, c.time) << c.text;
    }
}

TEST(DateTimeTest, AnOffsetIsReadAsTheSameInstantOnTheLocalClock) {
    test::TestWorld world;
    world.Clock().SetOffset(std::chrono::minutes(60));
    DateTime t;
    // 10:00 at +07:00 is 03:00 UTC, which is 04:00 on a clock one hour ahead.
    ASSERT_TRUE(DateTime::TryParseRoundTrip("2025-06-01T10:00:00+07:00", t));
    EXPECT_EQ(t, Make(2025, 6, 1, 4, 0, 0, DateTimeKind::Local));
    ASSERT_TRUE(DateTime::TryParseRoundTrip("0001-01-01T00:00:00+07:00", t));
    // Before the first moment: held at it, then moved to the local clock.
    EXPECT_EQ(t, DateTime(0, DateTimeKind::Utc).ToLocalTime());
}

TEST(DateTimeTest, RefusesTextThatIsNotARoundTripTime) {
    // Each text breaks one rule, among them a day that February lacks, hour 24, a point without
    // digits, an offset hour of one digit, year 0, an eighth fraction digit, and full-width digits
    // in place of ASCII ones.
    for (const char* text : {"", "2025-06-01", "2025-06-01 10:00:00", "2025-02-30T00:00:00", "2025-06-01T24:00:00",
                             "2025-06-01T10:00:00.", "2025-06-01T10:00:00+7:00", "2025-06-01T10:00:00Zx",
                             "0000-01-01T00:00:00", "2025-06-01T10:00:00.12345678", "１０２５-06-01T10:00:00"}) {
        DateTime t;
        EXPECT_FALSE(DateTime::TryParseRoundTrip(text, t)) << text;
    }
}

TEST(DateTimeTest, CalendarPartsAndArithmeticStayInRange) {
    // Two seconds before the new year, so adding three carries through every part, to 00:00:01 on
    // 1 January 2025.
    const DateTime t = Make(2024, 12, 31, 23, 59, 58, DateTimeKind::Local);
    EXPECT_EQ(t.AddSeconds(3).Year(), 2025);
    EXPECT_EQ(t.AddSeconds(3).Month(), 1);
    EXPECT_EQ(t.AddSeconds(3).Day(), 1);
    EXPECT_EQ(t.AddSeconds(3).Second(), 1);
    EXPECT_EQ(t.Date(), Make(2024, 12, 31, 0, 0, 0, DateTimeKind::Local));
    EXPECT_DOUBLE_EQ(t.AddMinutes(1.5).SecondsSince(t), 90);
    // Arithmetic that would leave the range stops at its end and does not wrap round.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1).Ticks(), DateTime::kMaxTicks);
}

}  // namespace
