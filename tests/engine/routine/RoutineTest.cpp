/*
 * Checks when coroutine routines start, resume and end as the world steps through frames of 0.02
 * s. Host supplies the routine bodies and records what they did, in log and resumedAt.
 * StartRoutine ties a routine to an owning component, whose deactivation or destruction ends it,
 * while Routines::Start gives it no owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> log;
    // -1 means not resumed yet; no frame has that number.
    int64_t resumedAt = -1;

    Routine WaitSeconds(float s) {
        co_await Wait(s);
        resumedAt = Time::FrameCount();
    }
    Routine WaitReal(float s) {
        co_await WaitRealtime(s);
        resumedAt = Time::FrameCount();
    }
    // Never returns by itself, so it ends only when its handle or its owner stops it.
    Routine Ticker() {
        for (;;) {
            log.push_back("tick" + std::to_string(Time::FrameCount()));
            co_await NextFrame{};
        }
    }
    Routine Child() {
        log.push_back("child start");
        co_await NextFrame{};
        co_await NextFrame{};
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent start");
        co_await Child();
        log.push_back("parent after child");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    test::TestWorld world;
    // Must come after world, since members are initialized in order and this one creates an object
    // in it.
    Host* host = CreateObject("host")->AddComponent<Host>();
};

// One second is 50 frames. Started after frame 1, the wait is still pending at frame 50 and ends
// at frame 51.
TEST_F(RoutineTest, WaitResumesAfterOneSecondOfGameTimeAtFiftyFramesASecond) {
    world.Step();  // frame 1
    StartRoutine(host, host->WaitSeconds(1));
    world.Step(49);
    EXPECT_EQ(host->resumedAt, -1);
    world.Step();
    EXPECT_EQ(host->resumedAt, 51);
}

// The 100 frames at scale 0 add no game time, so the full 0.5 s, 25 frames, is still to run and
// ends at frame 125. The realtime wait takes its 25 frames at scale 0 and ends at 150.
TEST_F(RoutineTest, WaitStallsWhileTimeScaleIsZeroButRealtimeWaitDoesNot) {
    Time::SetTimeScale(0);
    StartRoutine(host, host->WaitSeconds(0.5f));
    world.Step(100);
    EXPECT_EQ(host->resumedAt, -1);
    Time::SetTimeScale(1);
    world.Step(25);
    EXPECT_EQ(host->resumedAt, 125);

    host->resumedAt = -1;
    Time::SetTimeScale(0);
    StartRoutine(host, host->WaitReal(0.5f));
    world.Step(25);
    EXPECT_EQ(host->resumedAt, 150);
}

TEST_F(RoutineTest, DeactivatingTheOwnerStopsItsRoutinesButNotGlobalOnes) {
    RoutineHandle owned = StartRoutine(host, host->Ticker());
    // Started before frame 1, this 0.1 s wait ends at frame 5, well after the host goes inactive.
    // It still writes to the host, which is inactive but not destroyed.
    RoutineHandle global = Routines::Start(host->WaitSeconds(0.1f));
    world.Step(2);
    host->Object().SetActive(false);
    EXPECT_FALSE(IsRoutineRunning(owned));
    EXPECT_TRUE(IsRoutineRunning(global));
    const size_t ticks = host->log.size();
    world.Step(10);
    EXPECT_EQ(host->log.size(), ticks);
    EXPECT_EQ(host->resumedAt, 5);  // the global one kept going
    EXPECT_FALSE(IsRoutineRunning(global));
}

// The body is not entered at all, not even up to its first await, so the log stays empty.
TEST_F(RoutineTest, StartingOnAnInactiveOwnerStartsNothing) {
    host->Object().SetActive(false);
    LogCapture capture;
    EXPECT_FALSE(StartRoutine(host, host->Ticker()).IsValid());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "inactive"));
    EXPECT_TRUE(host->log.empty());
}

// Starting runs the routine at once up to its first suspension, through the nested call. The child
// waits two frames, and the parent goes on in the same frame in which the child ends.
TEST_F(RoutineTest, NestedRoutineIsAwaitedBeforeTheParentGoesOn) {
    StartRoutine(host, host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start"}));
    world.Step();
    EXPECT_EQ(host->log.size(), 2u);
    world.Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent start", "child start", "child end", "parent after child"}));
}

TEST_F(RoutineTest, StopByHandleAndDestroyedOwnerEndTheRoutine) {
    RoutineHandle h = StartRoutine(host, host->Ticker());
    world.Step();
    StopRoutine(h);
    const size_t ticks = host->log.size();
    world.Step(3);
    EXPECT_EQ(host->log.size(), ticks);

    StartRoutine(host, host->Ticker());
    Destroy(&host->Object());
    world.Step(3);
    EXPECT_EQ(world.Runtime().Routines().Count(), 0);
}

TEST_F(RoutineTest, ANamedConditionKeepsWhatItCapturesAliveUntilTheWaitEnds) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    // The pointer is taken by value so that the coroutine holds its own share. Once the test drops
    // held, watch can expire only if the finished routine and both its conditions have released
    // theirs.
    auto waiter = [](std::shared_ptr<int> value) -> Routine {
        auto ready = [value] { return *value > 0; };
        co_await WaitUntil(ready);
        auto busy = [value] { return *value < 2; };
        co_await WaitWhile(busy);
    };
    Routines::Start(waiter(held));
    world.Step(2);
    *held = 1;
    world.Step(2);
    EXPECT_EQ(world.Runtime().Routines().Count(), 1);
    *held = 2;
    held.reset();
    world.Step();
    EXPECT_EQ(world.Runtime().Routines().Count(), 0);
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndDelayCallsOnce) {
    bool flag = false;
    int calls = 0;
    // A coroutine lambda reaches its captures through the closure object, so the closure must
    // outlive the routine; a temporary would not.
    auto waiter = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        ++calls;
    };
    Routines::Start(waiter());
    world.Step(5);
    EXPECT_EQ(calls, 0);
    flag = true;
    world.Step();
    EXPECT_EQ(calls, 1);

    int delayed = 0;
    Delay(host, 0.1f, [&] { ++delayed; });
    world.Step(4);
    EXPECT_EQ(delayed, 0);
    world.Step(10);
    EXPECT_EQ(delayed, 1);
}

// The end-of-frame routine is started first on purpose: the order seen must come from the frame's
// phases and not from the order of starting.
TEST_F(RoutineTest, FixedStepAndEndOfFrameWaitsResumeInTheirPhases) {
    std::vector<std::string> order;
    struct Late : Component {
        std::vector<std::string>* order;
        void OnLateUpdate() override { order->push_back("late"); }
    };
    auto* late = CreateObject("late")->AddComponent<Late>();
    late->order = &order;
    auto fixed = [&]() -> Routine {
        co_await NextFixedStep{};
        order.push_back("fixed");
    };
    auto eof = [&]() -> Routine {
        co_await EndOfFrame{};
        order.push_back("end");
    };
    Routines::Start(eof());
    Routines::Start(fixed());
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "late", "end"}));
}

}  // namespace
