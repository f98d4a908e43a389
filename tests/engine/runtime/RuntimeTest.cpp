#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

TEST(RuntimeTest, RunSecondsRunsExactlyTheFramesOfTheSpan) {
    struct Case {
        double seconds;
        int64_t frames;
    };
    for (const Case c : {Case{0.1, 5}, Case{1.0, 50}, Case{0.03, 2}, Case{7.0, 350}}) {
        test::TestWorld world;
        world.StepSeconds(c.seconds);
        EXPECT_EQ(engine::Time::FrameCount(), c.frames) << c.seconds;
    }
}

TEST(RuntimeTest, APacedVirtualRunKeepsItsExactFramesAndTakesAtLeastTheirShareOfTheClock) {
    // A scripted road shown in a window: the same frames as a run as fast as the machine goes, at
    // no more than the target rate (a busy machine may only make it slower). On the machine's
    // clock: ten frames start nine shares of the second apart.
    engine::RuntimeOptions options;
    options.targetFrameRate = 100;
    engine::Runtime runtime(options);
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrames(10);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(90));
    EXPECT_EQ(engine::Time::FrameCount(), 10);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.02f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.2, 1e-6);
}

// A frame timer that moves only when the test moves it or the runtime sleeps on it.
struct FakeFrameTimer : engine::FrameTimer {
    std::chrono::nanoseconds now = std::chrono::seconds(1);
    std::chrono::nanoseconds Now() override { return now; }
    void SleepUntil(std::chrono::nanoseconds when) override { now = std::max(now, when); }
};

// Each frame's step takes its time on the fake timer (while rendering) and notes when it began.
struct TimedWork : engine::RuntimeSystem {
    FakeFrameTimer* timer = nullptr;
    std::vector<std::chrono::milliseconds> steps;
    std::vector<std::chrono::nanoseconds> starts;
    void FrameStart() override { starts.push_back(timer->now); }
    void Render() override { timer->now += steps[std::min(starts.size(), steps.size()) - 1]; }
};

TEST(RuntimeTest, APacedRunStartsEachFrameAShareAfterThePreviousOneWithThePresentInsideTheShare) {
    using ms = std::chrono::milliseconds;
    struct Case {
        const char* name;
        std::vector<ms> steps;    // per frame; the last one goes on
        ms present;               // after each step, before the next
        std::vector<int> starts;  // ms after the first frame's start
    };
    const Case cases[] = {
        {"step and present fit the share", {ms(8)}, ms(6), {0, 20, 40, 60, 80}},
        {"a step longer than the share", {ms(25)}, ms(0), {0, 25, 50, 75, 100}},
        {"step and present together overrun", {ms(16)}, ms(6), {0, 22, 44, 66, 88}},
        // The frame after the long one starts at once, and the one after that a share later:
        // no burst of short frames to catch up.
        {"one long frame", {ms(8), ms(45), ms(8)}, ms(6), {0, 20, 71, 91, 111}},
    };
    for (const bool virtualTime : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (virtualTime ? ", virtual frames" : ", wall-clock frames"));
            auto timer = std::make_shared<FakeFrameTimer>();
            engine::RuntimeOptions options;
            options.targetFrameRate = 50;
            options.virtualTime = virtualTime;
            options.frameTimer = timer;
            engine::Runtime runtime(options);
            TimedWork work;
            work.timer = timer.get();
            work.steps = c.steps;
            runtime.AddSystem(&work);
            std::vector<int> starts;
            for (size_t frame = 0; frame < c.starts.size(); ++frame) {
                runtime.Step();
                EXPECT_EQ(runtime.FrameStartTime(), work.starts.back());
                const auto since = work.starts.back() - work.starts.front();
                starts.push_back(static_cast<int>(std::chrono::duration_cast<ms>(since).count()));
                // A wall-clock frame's time is its start's distance from the previous frame's.
                const int interval = frame == 0 ? 20 : starts[frame] - starts[frame - 1];
                EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), virtualTime ? 0.02 : interval / 1000.0, 1e-6);
                timer->now += c.present;
            }
            EXPECT_EQ(starts, c.starts);
            runtime.RemoveSystem(&work);
        }
    }
}

TEST(RuntimeTest, OneFixedStepPerFrameAtFiftyFramesASecondAndNoneAtTimeScaleZero) {
    test::TestWorld world;
    int steps = 0;
    struct Counter : engine::Component {
        int* steps;
        void OnFixedUpdate() override { ++*steps; }
    };
    engine::CreateObject("c")->AddComponent<Counter>()->steps = &steps;
    world.Step(100);
    EXPECT_EQ(steps, 100);
    engine::Time::SetTimeScale(0);
    world.Step(10);
    EXPECT_EQ(steps, 100);
}

TEST(RuntimeTest, PauseAndQuitReachEveryLiveComponentAfterOthersWereDestroyed) {
    test::TestWorld world;
    struct Listener : engine::Component {
        int* heard;
        void OnAppPause(bool) override { ++*heard; }
        void OnAppQuit() override { ++*heard; }
    };
    int heard = 0;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(engine::CreateObject("l"));
        objects.back()->AddComponent<Listener>()->heard = &heard;
    }
    // Destroyed ones leave gaps in the component index; the walks must step over them.
    for (int i : {0, 2, 3}) engine::Destroy(objects[static_cast<size_t>(i)]);
    world.Step();
    world.Runtime().SendPause(true);
    EXPECT_EQ(heard, 3);
    world.Runtime().Shutdown();
    EXPECT_EQ(heard, 6);
}

}  // namespace
