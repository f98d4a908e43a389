/*
 * Checks single tweens: where a value stands after a number of frames, when the callbacks run, and
 * what ends a tween early. A test starts a tween, steps the world at 50 frames a second and
 * compares, with a tolerance partway and often exactly at the end. The fixture's value, driven by
 * Value, is the plain case, while the transform t and Gauge serve as targets that can be disabled
 * or destroyed. Many tweens capture test locals by reference, so no step may run them once those
 * locals are gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Gauge : public Component {
public:
    float level = 0;
    Color tint = Color::White();
    // The accessors stand beside the public field so that a tween can be built from a getter and
    // setter pair as well as from a member pointer.
    float Level() const { return level; }
    void SetLevel(float v) { level = v; }
};

class TweenTest : public ::testing::Test {
protected:
    // A linear tween of `value`, the simplest thing to watch.
    Tween Value(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    test::TestWorld world;
    // Declaration order matters: the world is built first, then an object in it, then the
    // reference to its transform. t is no longer valid once a test destroys obj.
    SceneObject* obj = CreateObject("mover");
    Transform& t = obj->GetTransform();
    float value = 0;
};

TEST_F(TweenTest, LocalMoveWithOutQuadIsAtTheEasedPointHalfwayAndEndsExactly) {
    t.SetLocalPosition({1, 2, 0});
    Tween move = Tweens::LocalMove(t, {5, 2, -4}, 1).SetEase(Ease::OutQuad);
    world.Step(25);
    // OutQuad at 0.5 is 0.75 of the way.
    EXPECT_NEAR(t.LocalPosition().x, 4, 1e-4);
    EXPECT_NEAR(t.LocalPosition().z, -3, 1e-4);
    EXPECT_TRUE(move.IsActive());
    world.Step(25);
    // Compared exactly, because the last frame has to write the end value itself, with no rounding
    // left over from blending.
    EXPECT_EQ(t.LocalPosition(), Vec3(5, 2, -4));
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
}

// Starts a default tween of its own value in one chosen frame's OnUpdate.
class Starter : public Component {
public:
    int64_t frame = 0;
    float value = 0;
    void OnUpdate() override {
        // The frame number matches once, so a single tween is started. It sets no ease and
        // therefore shows the default one.
        if (Time::FrameCount() == frame)
            Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, 1, 1);
    }
};

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndNewTweensMoveFromTheNextFrame) {
    Value(10, 1);  // made between frames: the next frame moves it
    world.Step(25);
    EXPECT_NEAR(value, 5, 1e-4);

    // Made in OnUpdate, before this frame's tweens move: the tween waits for the next frame, as a
    // routine started there waits.
    Starter* starter = obj->AddComponent<Starter>();
    starter->frame = Time::FrameCount() + 1;
    world.Step();
    EXPECT_EQ(starter->value, 0);
    world.Step(25);
    // The 25 frames after the one it was made in are half its time, and 1 − 0.5² = 0.75. Had it
    // also moved in its first frame, the value would be about 0.77.
    EXPECT_NEAR(starter->value, 0.75f, 1e-4);
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float inSecondLoop;  // 0.24 s into it
        float end;
    };
    // 37 frames are 0.74 s, which is 0.48 of the second loop. Restart gives 4.8, Yoyo comes back
    // to 10 − 4.8 = 5.2, and Incremental adds to the first loop's end for 14.8. Three increments
    // of 10 end at 30.
    const Case cases[] = {
        {LoopType::Restart, 3, 4.8f, 10},
        {LoopType::Yoyo, 2, 5.2f, 0},
        {LoopType::Yoyo, 3, 5.2f, 10},
        {LoopType::Incremental, 3, 14.8f, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " x" + std::to_string(c.loops));
        value = 0;
        Tween loop = Value(10, 0.5f).SetLoops(c.loops, c.type);
        world.Step(37);
        EXPECT_NEAR(value, c.inSecondLoop, 1e-3);
        world.Step(25 * c.loops);
        EXPECT_EQ(value, c.end);
        EXPECT_FALSE(loop.IsActive());
    }
}

TEST_F(TweenTest, AnEndlessLoopNeverCompletesByItselfButCompleteEndsTheLoopItIsIn) {
    int completes = 0;
    Tween pulse = Value(10, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    world.Step(500);
    EXPECT_TRUE(pulse.IsPlaying());
    world.Step(30);  // into a way back
    pulse.Complete();
    // 500 frames are 20 whole loops; 30 more are one way out and 0.1 s of the way back, and that
    // way ends at 0.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, KillWithCompleteRunsOnCompleteOnceAndKillAloneDoesNot) {
    int completes = 0, kills = 0;
    Tween a = Value(10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    world.Step(10);
    a.Kill(true);
    EXPECT_EQ(value, 10);
    // The tween is dead by now, so neither this call nor Complete may run a callback again.
    a.Kill(true);
    a.Complete();
    world.Step(60);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);

    float other = 0;
    int otherCompletes = 0;
    Tween b = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 10, 1).OnComplete([&] {
        ++otherCompletes;
    });
    world.Step(10);
    const float stopped = other;
    b.Kill();
    world.Step(60);
    EXPECT_EQ(other, stopped);
    EXPECT_EQ(otherCompletes, 0);
}

TEST_F(TweenTest, KillWithCompleteFromItsOwnUpdateWaitsForTheUpdateToFinish) {
    int updates = 0, completes = 0, kills = 0;
    Tween self;
    self = Value(10, 1)
               .OnUpdate([&] {
                   // The completing update runs this callback once more, as the fourth; the
                   // comparison with exactly 3 keeps it from asking for the kill again.
                   if (++updates == 3) self.Kill(true);
               })
               .OnComplete([&] { ++completes; })
               .OnKill([&] { ++kills; });
    world.Step(10);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(updates, 4);  // the third, then the completing one
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroWhileScaledAndFixedStepOnesStall) {
    float unscaled = 0, fixed = 0;
    bool called = false;
    Value(1, 1);
    Tweens::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
        .SetUpdate(TweenUpdate::UnscaledTime);
    Tweens::To<float>([&] { return fixed; }, [&](float v) { fixed = v; }, 1, 1).SetUpdate(TweenUpdate::FixedStep);
    Tweens::DelayedCall(0.5f, [&] { called = true; }).SetUpdate(TweenUpdate::UnscaledTime);
    // Scale 0 stops scaled time and with it the fixed steps, while unscaled time goes on. The
    // first 50 frames therefore finish the unscaled tween and the delayed call; the other two need
    // 50 more after the scale returns to 1.
    Time::SetTimeScale(0);
    world.Step(50);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(called);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(fixed, 0);
    Time::SetTimeScale(1);
    world.Step(50);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(fixed, 1);
}

TEST_F(TweenTest, FixedStepTweensMoveOnlyInFixedSteps) {
    Time::SetFixedDeltaTime(0.04f);  // a fixed step every second frame
    Value(1, 0.4f).SetUpdate(TweenUpdate::FixedStep);
    world.Step(9);
    // Nine frames hold four fixed steps, 0.16 of 0.4 s. The tenth brings the fifth step, and the
    // eleventh brings none, so the value stays at 0.5.
    EXPECT_NEAR(value, 0.4f, 1e-4);
    world.Step();
    EXPECT_NEAR(value, 0.5f, 1e-4);
    world.Step();
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillingByIdLeavesOthersRunning) {
    int completes = 0;
    float a = 0, b = 0;
    Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetId("fade").OnComplete([&] { ++completes; });
    Tweens::DelayedCall(0.5f, [&] { ++completes; }).SetId("fade");
    Tween other = Value(1, 1).SetId("other");
    Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1);
    world.Step(10);
    // The delayed call carries the id too and counts like a tween, hence 2. The second call finds
    // nothing left.
    EXPECT_EQ(Tweens::KillById("fade"), 2);
    EXPECT_EQ(Tweens::KillById("fade"), 0);
    EXPECT_FALSE(Tweens::IsTweeningId("fade"));
    EXPECT_TRUE(Tweens::IsTweeningId("other"));
    world.Step(40);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, KillAndCompleteByTargetMatchTheSameObjectThroughAnyBase) {
    SceneObject* second = CreateObject("second");
    Gauge* gauge = second->AddComponent<Gauge>();
    Tweens::LocalMove(t, {1, 0, 0}, 1);
    Tweens::Scale(t, 2, 1);
    Tween level = Tweens::To(gauge, &Gauge::Level, &Gauge::SetLevel, 8.0f, 1).SetEase(Ease::Linear);
    Tweens::Rotate(second->GetTransform(), Vec3(0, 90, 0), 1);
    world.Step(5);

    // The move and the scale both have t as their target. The other two tweens belong to the
    // second object and go on.
    EXPECT_EQ(Tweens::Kill(&t), 2);
    EXPECT_FALSE(Tweens::IsTweening(&t));
    EXPECT_TRUE(Tweens::IsTweening(&second->GetTransform()));
    // The component named through its base class is the same target.
    const Component* asBase = gauge;
    EXPECT_TRUE(Tweens::IsTweening(asBase));
    // The rotation sits on the same object but targets its transform, not the gauge, so one tween
    // is completed.
    EXPECT_EQ(Tweens::Complete(asBase), 1);
    EXPECT_EQ(gauge->level, 8);
    EXPECT_FALSE(level.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(&second->GetTransform()));
}

TEST_F(TweenTest, TheDelayPassesBeforeOnStartAndTheStartValueIsReadThen) {
    int starts = 0;
    int64_t startFrame = -1;
    Tween delayed = Value(10, 0.5f).SetDelay(0.5f).OnStart([&] {
        ++starts;
        startFrame = Time::FrameCount();
    });
    world.Step(10);
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_EQ(starts, 0);
    value = 6;  // moved by someone else while the tween waits
    world.Step(15);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(startFrame, 25);
    // The frame that uses up the delay starts the tween and reads the start value, but does not
    // move it yet.
    EXPECT_EQ(value, 6);
    world.Step(12);
    // 12 frames are 0.48 of the duration, and 6 + 4 × 0.48 = 7.92. A start value read at creation
    // would give 4.8.
    EXPECT_NEAR(value, 7.92f, 1e-3);
    world.Step(13);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, SpeedBasedTweensTakeTheirDurationFromTheDistance) {
    value = 2;
    Tween run = Value(12, 5).SetSpeedBased();  // 10 units at 5 a second
    world.Step(50);
    EXPECT_NEAR(value, 7, 1e-3);
    // 10 units at 5 a second take 2 s, which is 100 frames, so at frame 99 the tween must still be
    // running.
    world.Step(49);
    EXPECT_TRUE(run.IsActive());
    world.Step();
    EXPECT_EQ(value, 12);
    EXPECT_FALSE(run.IsActive());

    // Degrees a second for rotations.
    Tween turn = Tweens::LocalRotate(t, Vec3(0, 90, 0), 45).SetSpeedBased().SetEase(Ease::Linear);
    world.Step(50);
    EXPECT_NEAR(t.LocalEulerAngles().y, 45, 1e-2);
    world.Step(50);
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTest, PauseStopsATweenUntilPlay) {
    Tween a = Value(10, 1);
    EXPECT_TRUE(a);
    EXPECT_FALSE(Tween());
    world.Step(10);
    a.Pause();
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(a.IsPlaying());
    world.Step(10);
    EXPECT_NEAR(value, 2, 1e-4);
    a.Play();
    // The paused frames do not count: 10 before the pause and 40 after it make up the full 50.
    world.Step(40);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, ALinkedTweenDiesWithItsObjectAndItsOnCompleteDoesNotRun) {
    SceneObject* owner = CreateObject("owner");
    int completes = 0, kills = 0;
    Tween linked = Value(10, 1).SetLink(owner).OnComplete([&] { ++completes; }).OnKill([&] {
        ++kills;
        EXPECT_TRUE(owner->name == "owner");  // the object still exists while OnKill runs
    });
    world.Step(10);
    Destroy(owner);
    EXPECT_TRUE(linked.IsActive());  // destroy waits for the end of the frame
    world.Step();
    EXPECT_FALSE(linked.IsActive());
    const float stopped = value;
    world.Step(60);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, LinksThatWatchDisablingKillOrRewindOnDisable) {
    struct Case {
        LinkBehaviour behaviour;
        bool dies;
        float afterDisable;
    };
    // After 10 frames the value is 2. KillOnDisable leaves it there, so the tween must not move
    // once more in the frame after the disabling; the rewinding kind puts 0 back. The -1 is not
    // compared, because that tween survives.
    const Case cases[] = {
        {LinkBehaviour::KillOnDestroy, false, -1},
        {LinkBehaviour::KillOnDisable, true, 2},
        {LinkBehaviour::RewindAndKillOnDisable, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.behaviour));
        SceneObject* owner = CreateObject("owner");
        Gauge* gauge = owner->AddComponent<Gauge>();
        value = 0;
        Tween linked = Value(10, 1).SetLink(gauge, c.behaviour);
        world.Step(10);
        gauge->SetEnabled(false);
        world.Step();
        EXPECT_EQ(linked.IsActive(), !c.dies);
        if (c.dies) {
            EXPECT_NEAR(value, c.afterDisable, 1e-4);
        }
        // Ends the KillOnDestroy tween, which would otherwise go on writing value during the next
        // case.
        linked.Kill();
    }
}

TEST_F(TweenTest, TweensOfADestroyedTargetStopWritingAndDie) {
    Gauge* gauge = obj->AddComponent<Gauge>();
    Tween level = Tweens::To(gauge, &Gauge::level, 5.0f, 1);
    // Endless, so when it is found inactive later, the destroyed object must have ended it and not
    // its own duration.
    Tween move = Tweens::LocalMove(t, {3, 0, 0}, 1).SetLoops(-1);
    Tween fade = Tweens::ToAlpha(gauge, &Gauge::tint, 0.0f, 1);
    world.Step(5);
    Destroy(gauge);  // the component alone
    world.Step(2);
    EXPECT_FALSE(level.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());
    Destroy(obj);
    world.Step(2);
    EXPECT_FALSE(move.IsActive());
    move.Complete();  // commands on dead tweens do nothing
    level.Kill(true);
    world.Step();
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringTheUpdate) {
    float later = 0, made = 0;
    int laterCompletes = 0, updates = 0;
    Tween victim;
    Tween created;
    Value(10, 1).OnUpdate([&] {
        if (++updates != 3) return;
        // The victim dies before it can complete. KillAll then ends the running tween and the
        // first one made here, while the second is made afterwards and survives; created is
        // overwritten and refers to that survivor.
        victim.Kill();
        created = Tweens::To<float>([&] { return made; }, [&](float v) { made = v; }, 1, 0.1f);
        Tweens::KillAll();  // kills the running tween itself, and the one just made
        created = Tweens::To<float>([&] { return made; }, [&](float v) { made = v; }, 1, 0.1f);
    });
    victim = Tweens::To<float>([&] { return later; }, [&](float v) { later = v; }, 1, 1).OnComplete([&] {
        ++laterCompletes;
    });
    world.Step(3);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(victim.IsActive());
    // The surviving tween was made during an update and waits for the next frame, so nothing has
    // been written yet.
    EXPECT_EQ(made, 0);
    world.Step(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(laterCompletes, 0);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(created.IsActive());
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrThroughTheAnglesAsGiven) {
    // Shortest way to 270° is back through 315°.
    Tweens::LocalRotate(t, Vec3(0, 270, 0), 1).SetEase(Ease::Linear);
    world.Step(25);
    EXPECT_NEAR(t.LocalEulerAngles().y, 315, 1e-2);
    world.Step(25);

    // Past 360°: two full turns, a quarter turn each 1/8 s.
    t.SetLocalRotation(IdentityQuat());
    Tween spin = Tweens::LocalRotate(t, Vec3(0, 0, 720), 1, RotateMode::AsGiven).SetEase(Ease::Linear);
    float covered = 0;
    float last = 0;
    for (int i = 0; i < 50; ++i) {
        world.Step();
        const float z = t.LocalEulerAngles().z;
        // Adding 360 before taking the remainder turns the wrap into a forward step: from 345.6°
        // to 0° gives 14.4°, the same 720 / 50 as in other frames. Going the short way to 720°
        // would cover nothing.
        covered += std::fmod(z - last + 360.0f, 360.0f);
        last = z;
    }
    EXPECT_NEAR(covered, 720, 0.5);
    EXPECT_FALSE(spin.IsActive());

    // A relative full turn repeated without end keeps turning.
    t.SetLocalRotation(IdentityQuat());
    Tween sprinkler = Tweens::LocalRotate(t, Vec3(0, 360, 0), 1)
                          .SetRelative()
                          .SetEase(Ease::Linear)
                          .SetLoops(-1, LoopType::Incremental);
    // 3.5 s make three and a half turns. The extra half matters: after whole turns the angle reads
    // 0, just as if nothing had turned.
    world.Step(50 * 3 + 25);
    EXPECT_NEAR(t.LocalEulerAngles().y, 180, 0.1);
    EXPECT_TRUE(sprinkler.IsActive());
    sprinkler.Kill();
}

TEST_F(TweenTest, PunchScaleSwingsOutAndSettlesBackAtRest) {
    struct Case {
        float elasticity;
        bool dipsBelowRest;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        t.SetLocalScale(Vec3(1));
        Tween punch = Tweens::PunchScale(t, Vec3(0.5f), 0.5f, 10, c.elasticity);
        float highest = 1, lowest = 1;
        for (int i = 0; i < 25; ++i) {
            world.Step();
            // Sampled after each frame, because the extremes lie inside the run and the last frame
            // is back at 1.
            highest = std::max(highest, t.LocalScale().x);
            lowest = std::min(lowest, t.LocalScale().x);
        }
        EXPECT_NEAR(highest, 1.5f, 0.02f);
        // With elasticity 1 the scale swings through rest to the other side; with 0 it comes back
        // to 1 without dipping under it. The 0.99 leaves room for rounding.
        EXPECT_EQ(lowest < 0.99f, c.dipsBelowRest);
        EXPECT_EQ(t.LocalScale(), Vec3(1));
        EXPECT_FALSE(punch.IsActive());
    }
}

TEST_F(TweenTest, JumpsArcOverTheStraightLineAndLandOnTheEnd) {
    // Two jumps of height 1 share 2 s, so the first peaks at 0.5 s, where x has covered a quarter
    // of its 4 units.
    Tweens::LocalJump(t, {4, 0, 0}, 1, 2, 2).SetEase(Ease::Linear);
    world.Step(25);
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-3);
    EXPECT_NEAR(t.LocalPosition().y, 1, 1e-3);  // the first peak
    world.Step(25);
    EXPECT_NEAR(t.LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-3);  // between the jumps
    world.Step(50);
    EXPECT_EQ(t.LocalPosition(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, ValuesOfEveryKindBlend) {
    // Whole numbers round half to even.
    EXPECT_EQ(TweenValue<int>::Lerp(0, 5, 0.5f), 2);
    EXPECT_EQ(TweenValue<int>::Lerp(0, 3, 0.5f), 2);
    // The end and the result are both too large for a 32-bit int, so blending must not narrow
    // them.
    EXPECT_EQ(TweenValue<int64_t>::Lerp(0, 10'000'000'000LL, 0.25f), 2'500'000'000LL);

    int count = 0;
    Color colour{1, 0, 0, 1};
    Vec2 offset{0, 0};
    Quat turn = IdentityQuat();
    Gauge* gauge = obj->AddComponent<Gauge>();
    gauge->tint = {0.2f, 0.4f, 0.6f, 1};
    Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 100, 1).SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    Tweens::To<Vec2>([&] { return offset; }, [&](Vec2 v) { offset = v; }, Vec2(-1, 1), 1).SetEase(Ease::Linear);
    Tweens::To<Quat>([&] { return turn; }, [&](Quat q) { turn = q; }, EulerToQuat({0, 90, 0}), 1).SetEase(Ease::Linear);
    Tweens::ToAlpha(gauge, &Gauge::tint, 0.0f, 1).SetEase(Ease::Linear);
    world.Step(25);
    EXPECT_EQ(count, 50);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4);
    EXPECT_NEAR(offset.x, -0.5f, 1e-4);
    EXPECT_NEAR(QuatToEuler(turn).y, 45, 1e-2);
    // ToAlpha must leave the colour channels untouched, so red is compared exactly and not with a
    // tolerance.
    EXPECT_EQ(gauge->tint.r, 0.2f);
    EXPECT_NEAR(gauge->tint.a, 0.5f, 1e-4);
    world.Step(25);
    EXPECT_EQ(count, 100);
    EXPECT_EQ(colour, (Color{0, 0, 1, 0}));
    EXPECT_EQ(gauge->tint, (Color{0.2f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenTest, EasesAndCurvesShapeTheTween) {
    Value(10, 1).SetEase(Ease::InQuad);
    float curved = 0;
    // The middle key has value 1 at time 0.5, so this tween reaches 10 × 1 halfway and then falls
    // to 10 × 0.5 = 5 at the last key.
    Tweens::To<float>([&] { return curved; }, [&](float v) { curved = v; }, 10, 1)
        .SetEase(Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.5f, 0, 0}}));
    world.Step(25);
    EXPECT_NEAR(value, 2.5f, 1e-3);
    EXPECT_NEAR(curved, 10, 1e-3);
    world.Step(25);
    EXPECT_EQ(value, 10);
    EXPECT_NEAR(curved, 5, 1e-4);  // a curve decides even where the tween ends
}

}  // namespace
