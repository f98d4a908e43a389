#include <gtest/gtest.h>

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

}  // namespace
