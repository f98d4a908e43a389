/*
 * Checks that a looping turn is started once per object, can be reset and started again, and ends
 * with its helper. The helper drives the object's transform through a tween, so the tests look at
 * both the tween registry and the resulting angle.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/RotateTransformHelper.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(RotateTransformHelperTest, RotateLoopStartsOnceAndCanStartAgainAfterAReset) {
    test::TestWorld world;
    auto* helper = CreateObject("Seesaw")->AddComponent<RotateTransformHelper>();
    helper->loopAngles = {0, 0, 20};
    helper->loopDuration = 1;
    SceneObject* board = CreateObject("Board");
    Transform& t = board->GetTransform();

    helper->RotateLoop(board);
    helper->RotateLoop(board);
    EXPECT_EQ(Tweens::CountTarget(TargetKey(&t)), 1);
    // The turn runs evenly at 20 degrees per second, so 0.5 s gives 10 and 0.8 s gives 16.
    world.StepSeconds(0.5);
    EXPECT_NEAR(t.LocalEulerAngles().z, 10, 0.5f);
    // The second call did not restart the turn from the current pose.
    world.StepSeconds(0.3);
    EXPECT_NEAR(t.LocalEulerAngles().z, 16, 1);

    // The reset kills the tween as well as restoring the identity rotation (w = 1); a surviving
    // tween would turn the board again during the next steps.
    helper->ResetRotation(board);
    EXPECT_FALSE(Tweens::IsTweening(&t));
    EXPECT_FLOAT_EQ(t.LocalRotation().w, 1);
    world.Step(5);
    EXPECT_FLOAT_EQ(t.LocalRotation().w, 1);

    helper->RotateLoop(board);
    EXPECT_TRUE(helper->IsRotating(board));
    // A quarter of 20 is 5, so the new loop began from the restored pose and not from 16.
    world.StepSeconds(0.25);
    EXPECT_NEAR(t.LocalEulerAngles().z, 5, 0.5f);
}

TEST(RotateTransformHelperTest, TheLoopStopsWhenTheHelperIsDisabled) {
    test::TestWorld world;
    SceneObject* host = CreateObject("Seesaw");
    auto* helper = host->AddComponent<RotateTransformHelper>();
    helper->loopAngles = {0, 90, 0};
    SceneObject* board = CreateObject("Board");
    helper->RotateLoop(board);
    world.Step(5);
    // The board is a separate object and stays active, so its tween ends only because the helper
    // stops it.
    host->SetActive(false);
    world.Step();
    EXPECT_FALSE(Tweens::IsTweening(&board->GetTransform()));
}

}  // namespace
