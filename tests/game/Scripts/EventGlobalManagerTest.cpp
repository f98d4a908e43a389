/*
 * Checks the once-a-second tick of the global event hub by counting frames, and the sharing of
 * wait objects by comparing their addresses and rounded durations.
 */
#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Utils/Yielders.h"
#include "support/TestWorld.h"

namespace {

TEST(EventGlobalManagerTest, TickFiresInTheHubsFirstFrameThenOnceASecond) {
    test::TestWorld world;
    EventGlobalManager* hub = EventGlobalManager::Instance();
    int ticks = 0;
    int key = 0;
    hub->OnEverySecondTick.Add(&key, [&] { ++ticks; });
    hub->OnEverySecondTick.Add(&key, [&] { ++ticks; });  // the same listener twice: called once
    world.Step();
    EXPECT_EQ(ticks, 1);
    // A frame is 0.02 s, so 50 frames make a second: after the tick in frame 1 the next is due in
    // frame 51, not in frame 50.
    world.Step(49);
    EXPECT_EQ(ticks, 1);
    world.Step();
    EXPECT_EQ(ticks, 2);
    world.StepSeconds(3);
    EXPECT_EQ(ticks, 5);
}

TEST(YieldersTest, WaitsAreSharedPerDurationRoundedToTwoDecimalsHalfToEven) {
    EXPECT_EQ(&Yielders::Get(0.333f), &Yielders::Get(0.33f));
    // 0.125 is exact in binary, a true tie, so it goes to the even digit: 0.12, not 0.13.
    EXPECT_FLOAT_EQ(Yielders::Get(0.125f).seconds, 0.12f);
    EXPECT_FLOAT_EQ(Yielders::Get(0.135f).seconds, 0.14f);  // 0.135f is a shade above 0.135
    EXPECT_NE(&Yielders::Get(1), &Yielders::Get(2));
}

}  // namespace
