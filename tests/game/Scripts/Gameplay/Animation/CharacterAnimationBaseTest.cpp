/*
 * Tests how a character's action clips start, end and replace one another on the second layer of a
 * clip player. The fixture builds one body with both components and counts onEndAction. Tests
 * start a clip with Action, step frames of 0.02 s past the moment in question, and read the
 * layer's weight and the callback counts. Ends come in three forms: the clip running out,
 * EndAction with its fade, and EndActionInstant.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Animation/BasicCharacterAnimation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// Action takes a plain pointer, so the test must keep the returned owner alive for as long as the
// clip may play.
std::unique_ptr<engine::AnimationClip> MakeClip(float length) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->length = length;
    return clip;
}

class CharacterAnimationBaseTest : public ::testing::Test {
protected:
    CharacterAnimationBaseTest() {
        engine::SceneObject* body = engine::CreateObject("Body");
        // Inactive while the components are added, so that both are in place when the object is
        // switched on and the animation looks for its player.
        body->SetActive(false);
        player = body->AddComponent<engine::ClipPlayer>();
        animation = body->AddComponent<BasicCharacterAnimation>();
        body->SetActive(true);
        animation->onEndAction.Add(this, [this] { ++endActions; });
    }
    // Dereferences without a check, which suits the fixture's body. An object without a clip
    // player has a null action layer.
    engine::ClipLayer& Layer() { return *animation->ActionLayer(); }

    test::TestWorld world;
    engine::ClipPlayer* player = nullptr;
    BasicCharacterAnimation* animation = nullptr;
    int endActions = 0;
};

TEST_F(CharacterAnimationBaseTest, TakesTheClipPlayerOfItsObjectAndItsSecondLayer) {
    EXPECT_EQ(animation->clipPlayer.Get(), player);
    ASSERT_NE(animation->ActionLayer(), nullptr);
    // Indices start at zero, so 1 is the second layer.
    EXPECT_EQ(animation->ActionLayer()->Index(), 1);
}

// What follows the end of a clip for each way of asking for the end.
TEST_F(CharacterAnimationBaseTest, TheClipsEndRunsTheEndThatWasAskedFor) {
    struct Case {
        const char* name;
        bool autoEnd;
        bool custom;
        int wantEndActions;
        int wantCustom;
        float wantWeightAfter;
    };
    // A custom end replaces the default one: onEndAction stays silent and the layer keeps full
    // weight until somebody ends the action. Without auto end, neither runs.
    const Case cases[] = {
        {"auto end", true, false, 1, 0, 0.0f},
        {"auto end with a custom end", true, true, 0, 1, 1.0f},
        {"no auto end, custom end ignored", false, true, 0, 0, 1.0f},
        {"no auto end", false, false, 0, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endActions = 0;
        int customs = 0;
        auto clip = MakeClip(0.4f);
        std::function<void()> custom;
        if (c.custom) custom = [&] { ++customs; };
        ASSERT_NE(animation->Action(clip.get(), c.autoEnd, 0.0f, custom), nullptr);
        // Ten frames are 0.2 s, half the clip. Thirty more reach 0.8 s, past the clip's end at 0.4
        // s and the 0.2 s fade that follows it.
        world.Step(10);
        EXPECT_FLOAT_EQ(Layer().Weight(), 1.0f);
        EXPECT_EQ(endActions, 0);
        world.Step(30);
        EXPECT_EQ(endActions, c.wantEndActions);
        EXPECT_EQ(customs, c.wantCustom);
        EXPECT_FLOAT_EQ(Layer().Weight(), c.wantWeightAfter);
        // Clears the layer before this round's clip is destroyed. It may raise endActions again,
        // which is why the count is reset at the top of the loop.
        animation->EndActionInstant();
        world.Step();
    }
}

TEST_F(CharacterAnimationBaseTest, ANewActionReplacesTheRunningClipAndItsEnd) {
    auto first = MakeClip(0.3f);
    auto second = MakeClip(1.0f);
    int firstEnds = 0;
    animation->Action(first.get(), true, 0.0f, [&] { ++firstEnds; });
    // The first clip is replaced at 0.1 s of its 0.3 s. The 0.8 s that follow would have reached
    // its end, yet they stay within the second clip's 1.0 s.
    world.Step(5);
    animation->Action(second.get(), false, 0.0f);
    world.Step(40);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(endActions, 0);
    ASSERT_NE(Layer().CurrentState(), nullptr);
    EXPECT_EQ(Layer().CurrentState()->Clip(), second.get());
}

TEST_F(CharacterAnimationBaseTest, ATransitionPlaysAtItsSpeedAndEndsByItself) {
    auto clip = MakeClip(1.0f);
    engine::ClipTransition drink{clip.get(), 0.1f, 2.0f};
    animation->Action(drink, true);
    // At speed 2 the 1.0 s clip lasts 0.5 s, which is 25 frames: not over after 20, over after 30.
    world.Step(20);
    EXPECT_EQ(endActions, 0);
    world.Step(10);
    EXPECT_EQ(endActions, 1);
}

TEST_F(CharacterAnimationBaseTest, EndActionFadesOutOverAFifthOfASecondAndEndActionInstantAtOnce) {
    auto clip = MakeClip(5.0f);
    animation->Action(clip.get(), false, 0.0f);
    world.Step();
    animation->EndAction();
    // The end is announced at once, before the fade has run.
    EXPECT_EQ(endActions, 1);
    // The 0.2 s fade takes ten frames: five land in the middle of it, and six more pass its end.
    world.Step(5);
    EXPECT_GT(Layer().Weight(), 0.0f);
    world.Step(6);
    EXPECT_FLOAT_EQ(Layer().Weight(), 0.0f);

    animation->Action(clip.get(), false, 0.0f);
    world.Step();
    ASSERT_FLOAT_EQ(Layer().Weight(), 1.0f);
    animation->EndActionInstant();
    EXPECT_EQ(endActions, 2);
    EXPECT_FLOAT_EQ(Layer().Weight(), 0.0f);
    EXPECT_FALSE(Layer().IsPlaying());
}

TEST_F(CharacterAnimationBaseTest, AnActionAfterAnEndFadesTheLayerBackIn) {
    auto clip = MakeClip(2.0f);
    animation->Action(clip.get(), false, 0.0f);
    world.Step();
    animation->EndAction();
    // Three frames leave the fade-out unfinished. The new action must cancel it, or it would go on
    // to stop the layer under the new clip. Fifteen frames, 0.3 s, then cover the 0.2 s fade-in.
    world.Step(3);
    animation->Action(clip.get(), false, 0.2f);
    world.Step(15);
    EXPECT_FLOAT_EQ(Layer().Weight(), 1.0f);
    EXPECT_TRUE(Layer().IsPlaying());
}

TEST_F(CharacterAnimationBaseTest, WithoutAClipPlayerOrAClipNothingPlays) {
    auto clip = MakeClip(1.0f);
    EXPECT_EQ(animation->Action(nullptr, true, 0.0f), nullptr);
    EXPECT_EQ(animation->Action(engine::ClipTransition{}, true), nullptr);
    engine::SceneObject* bare = engine::CreateObject("Bare");
    auto* lone = bare->AddComponent<BasicCharacterAnimation>();
    EXPECT_EQ(lone->ActionLayer(), nullptr);
    EXPECT_EQ(lone->Action(clip.get(), true, 0.0f), nullptr);
    // Nothing to assert: the call has to return without a clip player to act on.
    lone->EndAction();
}

TEST_F(CharacterAnimationBaseTest, LoadsFromContentWithItsClipPlayer) {
    engine::SceneObject* obj = world.Build(std::string(R"({"name": "Father", "components": [
        {"type": "ClipPlayer"}, {"type": "BasicCharacterAnimation"}]})"));
    auto* a = obj->GetComponent<BasicCharacterAnimation>();
    ASSERT_NE(a, nullptr);
    // The lookup must also work for components made by the content loader, with no test code
    // setting the pointer.
    EXPECT_EQ(a->clipPlayer.Get(), obj->GetComponent<engine::ClipPlayer>());
}

}  // namespace
