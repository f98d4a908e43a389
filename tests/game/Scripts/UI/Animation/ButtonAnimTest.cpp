/*
 * Checks the press, show and hide animations of a button, driven by scripted pointer events on a
 * real canvas. The fixture builds a 200 by 100 button with an image, a group for fading and a
 * ButtonAnim, then notes its centre as the place to press. Down and Up send one pointer event and
 * step one frame, and the tests then let time pass and read the scale, the group's alpha, the
 * active flag and the count of sound plays.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/UI/Animation/ButtonAnim.h"
#include "Scripts/UI/Kit/QLButton.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "support/GameUi.h"
#include "support/UiKit.h"

namespace {

class ButtonAnimTest : public ::testing::Test {
protected:
    ButtonAnimTest() {
        engine::UiCanvas* canvas = test::MakeCanvas("KitCanvas", 500);
        engine::UiRect* rect = test::MakeRect(canvas, "btnKit", {0, 0}, {200, 100});
        rect->Object().AddComponent<engine::UiImage>();
        button = rect->Object().AddComponent<QLButton>();
        group = rect->Object().AddComponent<engine::UiGroup>();
        // Nothing here assigns the button's buttonAnim; the component links itself to the button
        // on its object, and the first test checks that.
        anim = rect->Object().AddComponent<ButtonAnim>();
        anim->btnSound = TypeSound::Button;
        anim->pressAnimType = PressAnimType::Scale;
        game.world.Step(1);
        center = test::CenterOf(rect);
    }
    engine::Vec3 Scale() const { return button->GetTransform().LocalScale(); }
    // The count runs over the whole test, so it is compared with the number of releases so far.
    int Sounds() { return game.PlaysOf(ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::Button)); }
    void Down() {
        engine::InputSystem::Get().Scripted().PointerDown(center);
        game.world.Step(1);
    }
    void Up() {
        engine::InputSystem::Get().Scripted().PointerUp(center);
        game.world.Step(1);
    }

    test::GameUi game;
    QLButton* button = nullptr;
    engine::UiGroup* group = nullptr;
    ButtonAnim* anim = nullptr;
    engine::Vec2 center{0, 0};
};

TEST_F(ButtonAnimTest, AddingItMakesItTheButtonsAnimationAndTurnsItsColourChangeOff) {
    EXPECT_EQ(button->buttonAnim.Get(), anim);
    EXPECT_EQ(button->transition, engine::SelectableTransition::None);
}

TEST_F(ButtonAnimTest, APressScalesDownAndEveryReleaseScalesBackWithTheSound) {
    // The second round shows that the scale returns to exactly 1 and does not drift with repeated
    // presses.
    for (int round = 1; round <= 2; ++round) {
        Down();
        game.world.StepSeconds(0.3);
        EXPECT_NEAR(Scale().x, 0.95f, 1e-4) << round;
        EXPECT_NEAR(Scale().y, 0.95f, 1e-4) << round;
        EXPECT_FLOAT_EQ(Scale().z, 1.0f);
        Up();
        // The sound belongs to the release itself and is counted before the scale has had time to
        // return.
        EXPECT_EQ(Sounds(), round);
        game.world.StepSeconds(0.3);
        EXPECT_EQ(Scale(), engine::Vec3(1));
    }
}

TEST_F(ButtonAnimTest, NothingHappensWhileTheButtonIsNotInteractable) {
    button->SetInteractable(false);
    Down();
    game.world.StepSeconds(0.3);
    Up();
    game.world.StepSeconds(0.1);
    EXPECT_EQ(Scale(), engine::Vec3(1));
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(ButtonAnimTest, WithoutAPressAnimationAReleaseStillPlaysTheSound) {
    anim->pressAnimType = PressAnimType::None;
    Down();
    game.world.StepSeconds(0.3);
    EXPECT_EQ(Scale(), engine::Vec3(1));
    Up();
    EXPECT_EQ(Sounds(), 1);
}

TEST_F(ButtonAnimTest, HideDeactivatesAtTheEndOfItsAnimationAndShowScalesItBackIn) {
    anim->hideAnimType = HideAnimType::ToScale;
    anim->hideAnimTime = 0.3f;
    button->Hide();
    // With a hide time of 0.3 s the button is still active but already fading at 0.2 s, and
    // inactive by 0.4 s.
    game.world.StepSeconds(0.2);
    EXPECT_TRUE(button->Object().ActiveSelf());
    EXPECT_LT(group->alpha, 1.0f);
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(button->Object().ActiveSelf());

    anim->showAnimType = ShowAnimType::FromScale;
    anim->initScale = 0.5f;
    button->Show();
    EXPECT_TRUE(button->Object().ActiveSelf());
    // The start scale is applied inside Show, before a frame runs, so the button does not flash at
    // full size.
    EXPECT_EQ(Scale(), engine::Vec3(0.5f));
    game.world.StepSeconds(0.5);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    // Passing true skips the animation: the end state is there when the call returns, with no step
    // between.
    button->Hide(true);
    EXPECT_FALSE(button->Object().ActiveSelf());
    button->Show(true);
    EXPECT_EQ(Scale(), engine::Vec3(1));
}

TEST_F(ButtonAnimTest, AFadeWithoutAGroupCompletesAtOnce) {
    // Removed at once rather than at the end of a frame, so the Hide below already finds no group.
    // A fade with nothing to fade must still finish, or the button would stay active.
    engine::DestroyImmediate(group);
    anim->hideAnimType = HideAnimType::FadeOut;
    button->Hide();
    EXPECT_FALSE(button->Object().ActiveSelf());
    anim->showAnimType = ShowAnimType::FadeIn;
    int shown = 0;
    // The callback has to run within this call, and just once; no step follows that could deliver
    // it later.
    anim->ShowAnim([&shown] { ++shown; });
    EXPECT_EQ(shown, 1);
}

}  // namespace
