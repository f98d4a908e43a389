#include <gtest/gtest.h>

#include <chrono>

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
    // no more than the target rate (a busy machine may only make it slower).
    engine::RuntimeOptions options;
    options.targetFrameRate = 100;
    engine::Runtime runtime(options);
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrames(10);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(95));
    EXPECT_EQ(engine::Time::FrameCount(), 10);
    EXPECT_EQ(engine::Time::DeltaTime(), 0.02f);
    EXPECT_NEAR(engine::Time::GameTime(), 0.2, 1e-6);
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
