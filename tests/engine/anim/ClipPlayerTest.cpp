/*
 * Checks the timing of ClipPlayer layers and Skeleton2D tracks, and how TwoBoneIK weights combine,
 * by stepping a TestWorld in frames of 0.02 s. A clip test plays on layer 1, steps a number of
 * frames chosen to fall short of or past a moment, then reads weights, callback counts or the
 * listener's event count. Clips are handed over as raw pointers, so the test that makes a clip
 * keeps it alive while the world steps. Objects are created in the fixture constructors' bodies,
 * by which time the world member exists.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/anim/IKRig.h"
#include "engine/anim/Skeleton2D.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/content/Fields.h"
#include "support/TestWorld.h"

using namespace engine;

class TestThrowListener : public Component {
public:
    int throws = 0;
    void HandleThrow() { ++throws; }
    // Registers the handler under the string that a clip event carries, so the two names must
    // match.
    static void Describe(Fields<TestThrowListener>& f) { f.Method("HandleThrow", &TestThrowListener::HandleThrow); }
};
ENGINE_REGISTER(TestThrowListener);

namespace {

std::unique_ptr<AnimationClip> MakeClip(float length, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_unique<AnimationClip>();
    clip->length = length;
    clip->events = std::move(events);
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        SceneObject* body = CreateObject("Body");
        player = body->AddComponent<ClipPlayer>();
        listener = body->AddComponent<TestThrowListener>();
    }
    ClipLayer& Action() { return player->Layer(1); }

    test::TestWorld world;
    ClipPlayer* player = nullptr;
    TestThrowListener* listener = nullptr;
};

// The transition's speed of 2 halves the clip: 1.0 / 2.0 = 0.5 s. 24 frames are 0.48 s, just short
// of it, and the next 50 run well past it to show that the callback does not repeat.
TEST_F(ClipPlayerTest, AutoEndCallsTheEndCallbackAtTheClipLengthOverItsSpeed) {
    auto clip = MakeClip(1.0f);
    ClipTransition drink{clip.get(), 0.0f, 2.0f};
    double endedAt = -1;
    int ends = 0;
    const double start = Time::GameTime();
    Action().Play(drink)->onEnd = [&] {
        ++ends;
        endedAt = Time::GameTime();
    };
    EXPECT_FLOAT_EQ(Action().CurrentState()->Duration(), 0.5f);
    world.Step(24);
    EXPECT_EQ(ends, 0);
    world.Step(50);
    EXPECT_EQ(ends, 1);
    // The end is noticed in a frame, so it may come up to one step of 0.02 s off; 1e-6 absorbs
    // rounding.
    EXPECT_NEAR(endedAt - start, 0.5, 0.02 + 1e-6);
}

// The second play starts at 0.2 s, inside the first clip's 0.5 s. The 50 frames after it cover 1
// s, past the point where either clip would have ended.
TEST_F(ClipPlayerTest, ASecondPlayBeforeTheEndReplacesTheCallbackAndTheFirstNeverFires) {
    auto first = MakeClip(0.5f);
    auto second = MakeClip(0.3f);
    int firstEnds = 0, secondEnds = 0;
    Action().Play(first.get())->onEnd = [&] { ++firstEnds; };
    world.Step(10);
    Action().Play(second.get(), 0.1f)->onEnd = [&] { ++secondEnds; };
    world.Step(50);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(ClipPlayerTest, EndingTheActionFadesTheLayerWeightToZeroOverTheFadeTime) {
    auto clip = MakeClip(5.0f);
    Action().Play(clip.get());
    world.Step();
    ASSERT_FLOAT_EQ(Action().Weight(), 1.0f);

    // 0.2 s is 10 frames, so 5 of them leave the weight at 0.5. Reaching zero also stops the play,
    // long before the 5 s clip is over.
    Action().StartFade(0, 0.2f);
    world.Step(5);
    EXPECT_NEAR(Action().Weight(), 0.5f, 1e-4);
    EXPECT_TRUE(Action().IsPlaying());
    world.Step(5);
    EXPECT_FLOAT_EQ(Action().Weight(), 0.0f);
    EXPECT_FALSE(Action().IsPlaying());
}

TEST_F(ClipPlayerTest, PlayingOnAnIdleLayerFadesItInAtFixedSpeed) {
    auto clip = MakeClip(5.0f);
    Action().SetWeight(0.5f);  // stops nothing: the layer plays nothing yet
    // With FixedSpeed the 0.4 s is the time of a full fade from 0 to 1. From 0.5, 5 frames add 0.1
    // / 0.4 = 0.25, and the whole remaining half takes 10 frames instead of 20.
    Action().Play(clip.get(), 0.4f, FadeMode::FixedSpeed);
    world.Step(5);
    EXPECT_NEAR(Action().Weight(), 0.75f, 1e-4);
    world.Step(5);
    EXPECT_FLOAT_EQ(Action().Weight(), 1.0f);
    EXPECT_FALSE(Action().IsFading());
}

TEST_F(ClipPlayerTest, ClipEventsReachTheObjectsComponentsOnlyFromTheCurrentPlay) {
    auto throwClip = MakeClip(0.6f, {{0.3f, "HandleThrow"}});
    Action().Play(throwClip.get());
    world.Step(20);
    EXPECT_EQ(listener->throws, 1);

    // Replaced before its event: the fading-out play stays silent.
    Action().Play(throwClip.get());
    world.Step(5);
    auto other = MakeClip(1.0f);
    // The old play would reach its 0.3 s event 10 frames from here, while the 25-frame fade still
    // runs, so an unchanged count shows that a fading play sends no events.
    Action().Play(other.get(), 0.5f);
    world.Step(30);
    EXPECT_EQ(listener->throws, 1);
}

TEST_F(ClipPlayerTest, DisablingThePlayerStopsItsLayersWithoutEnding) {
    auto clip = MakeClip(0.2f);
    int ends = 0;
    Action().Play(clip.get())->onEnd = [&] { ++ends; };
    // The 0.2 s clip would end within either run of 25 frames (0.5 s). Neither disabling nor
    // enabling again may call onEnd or resume the play.
    player->SetEnabled(false);
    world.Step(25);
    player->SetEnabled(true);
    world.Step(25);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Action().IsPlaying());
}

class Skeleton2DTest : public ::testing::Test {
protected:
    Skeleton2DTest() {
        data.animations = {{"Fly", 0.5f}, {"Die", 0.3f}};
        data.skins = {"Skin_1", "Skin_4"};
        skeleton = CreateObject("Bat")->AddComponent<Skeleton2D>();
        skeleton->data = &data;
    }
    test::TestWorld world;
    Skeleton2DData data;
    Skeleton2D* skeleton = nullptr;
};

TEST_F(Skeleton2DTest, LoopingAnimationsCompleteEveryLoopAndOneShotsOnce) {
    int flyLoops = 0, dies = 0;
    skeleton->complete.Add(this, [&](Skeleton2DTrack& t) {
        if (t.Animation() == "Fly") ++flyLoops;
        if (t.Animation() == "Die") ++dies;
    });
    ASSERT_NE(skeleton->SetAnimation(0, "Fly", true), nullptr);
    // 1.2 s of a 0.5 s loop completes at 0.5 and 1.0, hence two reports.
    world.Step(60);
    EXPECT_EQ(flyLoops, 2);

    skeleton->timeScale = 1.5f;
    skeleton->SetAnimation(0, "Die", false);
    world.Step(9);  // 0.3 s at 1.5x is 10 frames
    EXPECT_EQ(dies, 0);
    world.Step(50);
    EXPECT_EQ(dies, 1);
    // A finished one-shot stays on its track, so GetCurrent still returns it.
    EXPECT_TRUE(skeleton->GetCurrent(0)->IsComplete());
}

TEST_F(Skeleton2DTest, UnknownNamesChangeNothing) {
    // An unknown animation gives null; an unknown skin gives false and leaves the earlier one in
    // place.
    EXPECT_EQ(skeleton->SetAnimation(0, "Walking", true), nullptr);
    EXPECT_TRUE(skeleton->SetSkin("Skin_4"));
    EXPECT_FALSE(skeleton->SetSkin("Skin_9"));
    EXPECT_EQ(skeleton->Skin(), "Skin_4");
}

TEST(TwoBoneIKTest, WeightIsClampedAndScaledByItsRig) {
    test::TestWorld world;
    SceneObject* rigObject = CreateObject("Rig");
    auto* rig = rigObject->AddComponent<IKRig>();
    auto* hand = CreateObject("Hand", &rigObject->GetTransform())->AddComponent<TwoBoneIK>();
    hand->SetWeight(3);
    EXPECT_FLOAT_EQ(hand->Weight(), 1);
    EXPECT_FLOAT_EQ(hand->EffectiveWeight(), 1);
    rig->constraints.emplace_back(hand);
    rig->SetWeight(0.5f);
    hand->SetWeight(0.5f);
    // The two weights multiply: 0.5 of its own times 0.5 of the rig.
    EXPECT_FLOAT_EQ(hand->EffectiveWeight(), 0.25f);
}

}  // namespace
