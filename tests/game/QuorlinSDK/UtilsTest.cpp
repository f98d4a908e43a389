/*
 * Checks the general helpers for time and number texts, lists, waiting and bit flags. Number
 * grouping reads the current culture, so those tests build a world first, and one switches the
 * culture midway. The list tests pass their own generators, which makes it possible to tell
 * whether a helper drew from them. The waiting test drives routines by stepping the world frame by
 * frame.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "engine/platform/Localization.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(UtilsTest, TimeTextsFollowTheirRanges) {
    struct Case {
        int64_t seconds;
        const char* longForm;
        const char* compact;
    };
    // Hours are not turned into days: 90061 = 25 * 3600 + 60 + 1. From one hour on the long form
    // drops the seconds. Zero is empty in the long form but "00:00" in the compact one, while a
    // negative time is empty in both.
    const Case cases[] = {
        {-1, "", ""},
        {0, "", "00:00"},
        {59, "59s", "00:59"},
        {60, "01m 00s", "01:00"},
        {3599, "59m 59s", "59:59"},
        {3600, "1h 00m", "1:00:00"},
        {90061, "25h 01m", "25:01:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::ToTimeFormat(c.seconds), c.longForm) << c.seconds;
        EXPECT_EQ(Utils::ToTimeFormatCompact(c.seconds), c.compact) << c.seconds;
    }
}

TEST(UtilsTest, NumbersAreGroupedInTheDeviceCulture) {
    test::TestWorld world;
    EXPECT_EQ(Utils::ToFormatString(int64_t{1234567}), "1,234,567");
    EXPECT_EQ(Utils::ToFormatString(int64_t{-1000}), "-1,000");
    EXPECT_EQ(Utils::ToFormatString(int64_t{999}), "999");
    Localization::Current().SetCulture("de-DE");
    EXPECT_EQ(Utils::ToFormatString(int64_t{1234567}), "1.234.567");
    EXPECT_EQ(Utils::ToQuantityString(int64_t{2500}), "x2.500");
    // Fixed decimals never follow the culture.
    EXPECT_EQ(Utils::GetFixedString(3.14159f, 2), "3.14");
}

TEST(UtilsTest, DoublesOfAnySizeFormatWithoutAnUndefinedCast) {
    test::TestWorld world;
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero. Values beyond the 64-bit range stop at its ends, also when only
    // just outside, as 9.3e18 is against a top of about 9.22e18. Not-a-number becomes 0.
    const Case cases[] = {
        {2.5, "3"},
        {-2.5, "-3"},
        {1e300, "9,223,372,036,854,775,807"},
        {-1e300, "-9,223,372,036,854,775,808"},
        {std::numeric_limits<double>::infinity(), "9,223,372,036,854,775,807"},
        {std::nan(""), "0"},
        {9.3e18, "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::ToFormatString(c.value), c.text) << c.value;
}

TEST(UtilsTest, GetLastOfAnAbsentOrEmptyListIsTheDefault) {
    const std::vector<int> empty, some = {1, 2, 3};
    // The element type is spelled out because it can't be deduced from nullptr.
    EXPECT_EQ(Utils::GetLast<int>(nullptr), 0);
    EXPECT_EQ(Utils::GetLast(&empty), 0);
    EXPECT_EQ(Utils::GetLast(&some), 3);
}

TEST(UtilsTest, ShuffleOfOneElementDrawsNothingAndPickRandomReordersTheCallersList) {
    // Both start from the same seed and only a goes to Shuffle, so b shows what the next draw must
    // be if nothing was taken.
    Random a(7), b(7);
    std::vector<int> one{42};
    Utils::Shuffle(one, &a);
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));  // a drew nothing

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Random r(3);
    const auto picked = Utils::PickRandom(list, 3, &r);
    ASSERT_EQ(picked.size(), 3u);
    // The picks are the front of the reordered list, so a caller who needs the old order must pass
    // a copy.
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 3), picked);
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(UtilsTest, WaitForNeedsTheConditionToHoldOnConsecutiveFrames) {
    test::TestWorld world;
    int frame = 0;
    bool done = false;
    auto run = [&]() -> Routine {
        // The condition holds on even frames only, so the required time never builds up over
        // frames in a row. The lambda has a name because its coroutine reads the captures through
        // it, so it must live while the routine is stepped.
        co_await Utils::WaitFor([&] { return frame % 2 == 0; }, 0.05f);
        done = true;
    };
    Routines::Start(run());
    for (; frame < 50; ++frame) world.Step();
    EXPECT_FALSE(done);  // broken every other frame: never ends

    bool steady = false;
    auto run2 = [&]() -> Routine {
        co_await Utils::WaitFor([] { return true; }, 0.05f);
        steady = true;
    };
    Routines::Start(run2());
    world.Step(5);
    EXPECT_TRUE(steady);
}

TEST(UtilsTest, FlagsAndLayersWrapTheirIndex) {
    // Indexes wrap at 32: 33 becomes 1, whose bit has the value 2, and layer 35 below becomes 3.
    EXPECT_EQ(Utils::RaiseFlag(0, 33), 2);
    EXPECT_TRUE(Utils::CheckFlag(2, 1));
    EXPECT_EQ(Utils::DownFlag(3, 0), 2);
    EXPECT_TRUE(Utils::CheckLayerInLayerMask(1u << 3, 35));
    EXPECT_TRUE(Utils::CheckFlagLong(Utils::RaiseFlagLong(0, 40), 40));
}

}  // namespace
