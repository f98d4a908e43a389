/*
 * Checks that a TimelinePlayer runs its markers in time order and reports its end once. Marker and
 * stopped callbacks add "name@frame" to one log, which a test compares after playing and stepping.
 * Markers on the root and on a child both take part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TimelineMarker.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class TimelinePlayerTest : public ::testing::Test {
protected:
    TimelinePlayerTest() {
        SceneObject* root = CreateObject("Cut-scene");
        timeline = root->AddComponent<TimelinePlayer>();
        // The length and the marker times lie halfway between 0.02 s frames, so rounding cannot
        // shift the frame: 0.11 / 0.02 = 5.5, seen in frame 6.
        timeline->duration = 1.01f;
        Marker(root, "late", 0.51f);
        Marker(CreateObject("Prop", &root->GetTransform()), "early", 0.11f);
        timeline->stopped.Add(&log, [this] { log.push_back("stopped@" + Now()); });
    }
    void Marker(SceneObject* on, const std::string& name, float time) {
        auto* m = on->AddComponent<TimelineMarker>();
        m->time = time;
        // The name is captured by value because the callback runs after this call has returned.
        m->onReached.AddListener(this, [this, name] { log.push_back(name + "@" + Now()); });
    }
    static std::string Now() { return std::to_string(Time::FrameCount()); }

    test::TestWorld world;
    TimelinePlayer* timeline = nullptr;
    std::vector<std::string> log;
};

TEST_F(TimelinePlayerTest, MarkersRunAtTheirTimesAndTheEndIsReportedOnce) {
    world.Step();
    EXPECT_FALSE(timeline->IsPlaying());
    timeline->Play();
    const int64_t start = Time::FrameCount();
    auto at = [start](int frames) { return std::to_string(start + frames); };
    world.StepSeconds(2);
    // 50 frames a second: each runs in the first frame at or past its time.
    EXPECT_EQ(log, (std::vector<std::string>{"early@" + at(6), "late@" + at(26), "stopped@" + at(51)}));
    EXPECT_FALSE(timeline->IsPlaying());
}

TEST_F(TimelinePlayerTest, StoppedItRunsNothingMoreAndPlayStartsOver) {
    timeline->Play();
    world.StepSeconds(0.2);
    timeline->Stop();
    world.StepSeconds(1);
    // 10 frames pass early, at frame 6, but not late; Stop itself logs nothing.
    ASSERT_EQ(log.size(), 1u);
    timeline->Play();
    world.StepSeconds(1.1);
    // One old entry plus early, late and stopped from a full second run.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].rfind("early", 0), 0u);
    EXPECT_EQ(log[3].rfind("stopped", 0), 0u);
}

}  // namespace
