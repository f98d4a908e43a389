/*
 * Pins down the timing rules for delayed answers: queued calls run when a frame starts, futures
 * pass on a value once, and scripts choose the next outcome. Frames move only when a test steps
 * the world, so each moment of delivery can be checked exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/core/Dispatcher.h"
#include "services/core/Future.h"
#include "services/core/Script.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class DeliveryTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(DeliveryTest, CallsArriveOnlyWhenTheQueueDrainsAtTheStartOfAFrame) {
    Dispatcher dispatch;
    std::vector<int64_t> ranAt;
    dispatch.Post([&] { ranAt.push_back(engine::Time::FrameCount()); });
    dispatch.AfterFrames(3, [&] { ranAt.push_back(engine::Time::FrameCount()); });
    EXPECT_TRUE(ranAt.empty());
    EXPECT_EQ(dispatch.Waiting(), 2);

    world.Step(3);
    // Post runs in the next frame, 1, and AfterFrames(3) in frame 3, both counted from frame 0.
    EXPECT_EQ(ranAt, (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(dispatch.Waiting(), 0);
}

TEST_F(DeliveryTest, SecondsAreUnscaledSoAPausedGameStillGetsItsAnswer) {
    Dispatcher dispatch;
    engine::Time::SetTimeScale(0);
    double ranAt = -1;
    dispatch.AfterSeconds(0.5, [&] { ranAt = engine::Time::UnscaledTime(); });
    world.Step(24);
    // The starting value of -1 means not yet run. With the time scale at 0, the call can only come
    // due through unscaled time, within the two frames that follow.
    EXPECT_LT(ranAt, 0);
    world.Step(2);
    EXPECT_NEAR(ranAt, 0.5, 0.021);
}

TEST_F(DeliveryTest, CancelledOrDestroyedDispatchersCallNothing) {
    int calls = 0;
    Dispatcher kept;
    kept.AfterFrames(2, [&] { ++calls; });
    kept.CancelAll();
    {
        // The inner scope destroys this dispatcher while two calls are waiting, before any frame
        // could run them.
        Dispatcher gone;
        gone.Post([&] { ++calls; });
        gone.AfterSeconds(0.1, [&] { ++calls; });
    }
    world.Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kept.Waiting(), 0);
}

TEST_F(DeliveryTest, AFutureRunsWaitingContinuationsOnResolveAndLateOnesAtTheNextDrain) {
    Promise<std::string> promise;
    const Future<std::string> future = promise.GetFuture();
    std::vector<std::string> seen;
    future.Then([&](const std::string& v) { seen.push_back("early " + v); });
    EXPECT_FALSE(future.IsDone());

    promise.Resolve("a");
    promise.Resolve("b");  // ignored
    // Resolve runs the waiting continuation itself, without a frame step.
    EXPECT_EQ(seen, (std::vector<std::string>{"early a"}));
    EXPECT_EQ(future.Value(), "a");

    future.Then([&](const std::string& v) { seen.push_back("late " + v); });
    // The future is already resolved, but the continuation does not run inside Then. It waits for
    // the next frame, so callers are never re-entered.
    EXPECT_EQ(seen.size(), 1u);
    world.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"early a", "late a"}));
}

TEST_F(DeliveryTest, ScriptTakesTheUnitsOutcomesThenAnyUnitsThenTheDefault) {
    Script<int> script(0);
    script.Push("a", 1);
    script.Push("a", 2);
    script.PushAny(9);
    // Nothing is scripted for "b", so it uses up the 9 meant for any unit. After 1 and 2, "a"
    // therefore falls back to the default 0.
    EXPECT_EQ(script.Next("b"), 9);
    EXPECT_EQ(script.Next("a"), 1);
    EXPECT_EQ(script.Next("a"), 2);
    EXPECT_EQ(script.Next("a"), 0);
    script.Push("a", 5);
    script.Clear();
    EXPECT_EQ(script.Next("a"), 0);
}

}  // namespace
