/*
 * Checks sequences, which are timelines of tweens, intervals and callbacks, by stepping a test
 * world and comparing values and callback logs. The world runs 50 frames a second, so one step is
 * 0.02 s and 0.3 s is frame 15; the frame numbers below follow from that. ValueOf makes the tweens
 * to be placed, and Note writes its name and frame into log, so one comparison checks order, count
 * and timing together. A sequence made between two frames advances from the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // A linear tween of one of the test's values.
    static Tween ValueOf(float& v, float end, float duration) {
        // Both closures keep a reference to v, so v has to stay alive for as long as the tween is
        // stepped.
        return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    // A callback that notes its name and the frame it ran in.
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }

    test::TestWorld world;
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, ACallbackInsertedIntoAnIntervalRunsOnceAtItsTime) {
    struct Case {
        float length;
        float fraction;
        int64_t frame;  // frames since the sequence was made
    };
    // The frame is length × fraction × 50: 0.64 s is frame 32, 0.32 s is frame 16 and 0.4 s is
    // frame 20.
    const Case cases[] = {{1, 0.64f, 32}, {0.5f, 0.64f, 16}, {0.8f, 0.5f, 20}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.length) + " at " + std::to_string(k.fraction));
        log.clear();
        const int64_t made = Time::FrameCount();
        Sequence hit = Tweens::NewSequence()
                           .AppendInterval(k.length)
                           .InsertCallback(k.fraction * k.length, Note("hit"))
                           .OnComplete(Note("end"));
        world.Step(60);
        const int64_t end = made + static_cast<int64_t>(std::lround(k.length * 50));
        EXPECT_EQ(log,
                  (std::vector<std::string>{"hit@" + std::to_string(made + k.frame), "end@" + std::to_string(end)}));
        EXPECT_FALSE(hit.IsActive());
    }
}

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceThingsOnTheTimeline) {
    // InsertCallback comes after PrependInterval, so it stays at 0 and runs in the first frame;
    // called earlier, it would have moved to 0.2. The timeline is 0.2 + 0.4 + 0.2 = 0.8 s long, so
    // the appended callback and OnComplete share frame 40, in that order.
    Tweens::NewSequence()
        .Append(ValueOf(a, 1, 0.4f))  // 0.2 - 0.6 once the prepended interval moves everything
        .Join(ValueOf(b, 1, 0.2f))    // 0.2 - 0.4
        .AppendInterval(0.2f)
        .AppendCallback(Note("after interval"))  // 0.8
        .Insert(0.1f, ValueOf(c, 1, 0.1f))       // 0.3 - 0.4
        .PrependInterval(0.2f)
        .InsertCallback(0, Note("start"))
        .OnComplete(Note("complete"));
    world.Step(10);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    world.Step(5);
    // At 0.3 s a has done 0.1 of its 0.4 s, b 0.1 of its 0.2 s, and c is just beginning.
    EXPECT_NEAR(a, 0.25f, 1e-4);
    EXPECT_NEAR(b, 0.5f, 1e-4);
    EXPECT_EQ(c, 0);
    world.Step(5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    world.Step(30);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "after interval@40", "complete@40"}));
}

TEST_F(SequenceTest, AppendedTweensOfOneValueReadTheirStartWhenTheyBegin) {
    a = 1;
    Tweens::NewSequence().Append(ValueOf(a, 0, 0.3f)).Append(ValueOf(a, 1.2f, 0.3f));
    world.Step(15);
    EXPECT_NEAR(a, 0, 1e-4);
    world.Step(8);
    // At 0.46 s the second tween is 0.16 / 0.3 of the way from 0 to 1.2, which is 0.64. Had it
    // read its start when it was made, it would run from 1 and stand near 1.11.
    EXPECT_NEAR(a, 0.64f, 1e-3);
    world.Step(7);
    EXPECT_EQ(a, 1.2f);
}

TEST_F(SequenceTest, KillingBySequenceIdWithoutCompletingRunsNoneOfItsCallbacks) {
    Tweens::NewSequence()
        .SetId("FadeTween")
        .Append(ValueOf(a, 1, 0.3f))
        .AppendCallback(Note("black"))
        .AppendInterval(0.5f)
        .Append(ValueOf(a, 0, 0.3f))
        .AppendCallback(Note("close"))
        .OnComplete(Note("complete"));
    world.Step(10);
    const float stopped = a;
    // The result counts the sequence alone; the tweens inside it end with it and are not counted.
    EXPECT_EQ(Tweens::KillById("FadeTween"), 1);
    world.Step(100);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(a, stopped);
}

TEST_F(SequenceTest, ACallbackThatEndsItsOwnSequenceStopsTheRestOfThatUpdate) {
    // Declared before the chain so that the callback can capture the handle by reference. It is
    // assigned before the first step runs that callback.
    Sequence killed;
    killed = Tweens::NewSequence()
                 .AppendCallback([&] { killed.Kill(); })
                 .AppendCallback(Note("after kill"))
                 .Append(ValueOf(a, 1, 0.1f));
    int completes = 0;
    Sequence completed;
    completed = Tweens::NewSequence()
                    .AppendInterval(0.1f)
                    .AppendCallback([&] { completed.Complete(); })
                    .AppendCallback(Note("same moment"))
                    .InsertCallback(0.5f, Note("later"))
                    .OnComplete([&] { ++completes; });
    world.Step(60);
    EXPECT_EQ(a, 0);
    // Complete, called in frame 5, runs the callbacks not yet reached in that same frame, even the
    // one due at 0.5 s. Kill runs nothing more, so "after kill" is absent.
    EXPECT_EQ(log, (std::vector<std::string>{"same moment@5", "later@5"}));
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, ARestartingSequenceReturnsEveryTweenToItsStart) {
    Tweens::NewSequence().Append(ValueOf(a, 1, 0.5f)).Append(ValueOf(b, 1, 0.5f)).SetLoops(2);
    world.Step(49);
    EXPECT_GT(b, 0.9f);
    world.Step(6);
    // Frame 55 is 1.1 s, so a is 0.1 of 0.5 s into the second loop.
    EXPECT_NEAR(a, 0.2f, 1e-3);
    EXPECT_EQ(b, 0);  // back at its start although its turn in this loop has not come
    world.Step(50);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(SequenceTest, RewindPutsEveryTweenBackAndPlayStartsTheTimelineAfresh) {
    a = 5;
    b = 5;
    Sequence seq = Tweens::NewSequence()
                       .InsertCallback(0, Note("begin"))
                       .Append(ValueOf(a, 1, 0.5f))
                       .Append(ValueOf(b, 1, 0.5f))
                       .SetLoops(3);
    world.Step(75);  // halfway through the second loop
    seq.Rewind();
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(seq.IsPlaying());
    world.Step(10);
    EXPECT_EQ(a, 5);
    seq.Play();
    world.Step(10);
    // Play runs a from 5 to 1 again, and 0.2 of 0.5 s gives 5 − 4 × 0.4 = 3.4.
    EXPECT_NEAR(a, 3.4f, 1e-3);
    // The callback at 0 fires in frame 1, in frame 50 where the second loop begins, and in frame
    // 86, the first one after Play.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "begin@50", "begin@86"}));
}

TEST_F(SequenceTest, CompleteRunsThePassedCallbacksOnceAndEndsEveryTween) {
    int completes = 0;
    Sequence seq = Tweens::NewSequence()
                       .Append(ValueOf(a, 1, 0.5f))
                       .InsertCallback(0.25f, Note("quarter"))
                       .AppendCallback(Note("middle"))
                       .Append(ValueOf(b, 1, 0.5f))
                       .OnComplete([&] { ++completes; });
    world.Step(5);
    seq.Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter@5", "middle@5"}));
    EXPECT_EQ(completes, 1);
    world.Step(60);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndCallbacksFireEachTimeTheyArePassed) {
    struct Case {
        LoopType type;
        int loops;
        int calls;
        float end;
        float inSecondLoop;  // 0.1 s into it
    };
    // A yoyo passes the callback going out and again coming back, so two loops give two calls and
    // end at 0. After 0.1 s of the way back the value is 1 − 0.2 = 0.8.
    const Case cases[] = {{LoopType::Yoyo, 2, 2, 0, 0.8f}, {LoopType::Restart, 3, 3, 1, 0.2f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(EnumName(k.type));
        a = 0;
        int calls = 0;
        Tweens::NewSequence()
            .Append(ValueOf(a, 1, 0.5f))
            .InsertCallback(0.25f, [&] { ++calls; })
            .SetLoops(k.loops, k.type);
        world.Step(30);
        EXPECT_NEAR(a, k.inSecondLoop, 1e-3);
        world.Step(25 * k.loops);
        EXPECT_EQ(calls, k.calls);
        EXPECT_EQ(a, k.end);
    }
}

TEST_F(SequenceTest, AnEndlessSequenceMayKillItselfFromItsOwnUpdate) {
    int updates = 0, kills = 0;
    Sequence blink;
    blink = Tweens::NewSequence()
                .Append(ValueOf(a, 1, 0.1f))
                .Append(ValueOf(a, 0, 0.1f))
                .SetLoops(-1)
                .OnUpdate([&] {
                    // A loop takes 10 frames, so update 23 kills the sequence partway through its
                    // third loop.
                    if (++updates == 23) blink.Kill();
                })
                .OnKill([&] { ++kills; });
    world.Step(100);
    EXPECT_EQ(updates, 23);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(blink.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledThroughTheirSequence) {
    SceneObject* obj = CreateObject("box");
    Transform& t = obj->GetTransform();
    int childKills = 0;
    Tween child = Tweens::LocalMove(t, {1, 0, 0}, 1).OnKill([&] { ++childKills; });
    Sequence seq = Tweens::NewSequence().Append(child);
    // A nested tween ignores Kill on its own handle. childKills ending at 1 shows that this call
    // ran no OnKill.
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    EXPECT_EQ(Tweens::Kill(&t), 0);  // only the sequence's own target counts
    world.Step(25);
    EXPECT_NEAR(t.LocalPosition().x, 0.75f, 1e-4);

    seq.SetTarget(&t);
    EXPECT_EQ(Tweens::Kill(&t), 1);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(childKills, 1);
}

TEST_F(SequenceTest, SequencesNestAndTheirDelaysAndLoopsCount) {
    Sequence inner = Tweens::NewSequence().Append(ValueOf(a, 1, 0.2f)).AppendCallback(Note("inner done"));
    Tweens::NewSequence()
        .AppendInterval(0.1f)
        .Append(inner)
        .Append(ValueOf(b, 1, 0.1f).SetDelay(0.1f).SetLoops(2, LoopType::Yoyo))
        .AppendCallback(Note("outer done"));
    world.Step(10);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    world.Step(30);
    EXPECT_EQ(b, 0);
    // The inner sequence ends at 0.3 s. The last tween then takes its delay of 0.1 s and two loops
    // of 0.1 s, which leads to 0.6 s, frame 30.
    EXPECT_EQ(log, (std::vector<std::string>{"inner done@15", "outer done@30"}));
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndOnlyUntilTheSequencePlays) {
    LogCapture capture;
    Tween running = ValueOf(a, 1, 1);
    world.Step();
    // running has already been through a frame, so the sequence refuses it with a warning. It
    // carries on by itself and stands at 0.44 after 22 frames.
    Sequence first = Tweens::NewSequence().Append(running);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "fresh top-level tween"));

    Tween fresh = ValueOf(b, 1, 0.2f);
    first.Append(fresh);
    Tweens::NewSequence().Append(fresh);  // already in the first one
    world.Step();
    first.Append(ValueOf(c, 1, 0.1f));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "once it has started"));

    // An endless child would leave the sequence without an end, so it is cut to one loop; a single
    // yoyo pass ends at 1.
    Tweens::NewSequence().Append(ValueOf(c, 1, 0.2f).SetLoops(-1, LoopType::Yoyo));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "plays one loop"));
    world.Step(20);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_TRUE(running.IsActive());
    EXPECT_NEAR(a, 0.44f, 1e-3);
}

}  // namespace
