/*
 * Puts a player in a simulated world, feeds it scripted input, steps time forward and compares the
 * resulting position, yaw, pitch, camera and control flags with worked-out values. The fixtures
 * derive from one base that owns the world and the rig, so every fixture test starts from a fresh
 * pair. A test sets an input, which stays in force until it is set again, then steps and measures.
 * Yaw is read from the body and pitch from the camera, while the movement component keeps its own
 * stored copy of both, which the view eases towards. Time spans are chosen to fall just before or
 * just after a move should end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Events/Events.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerLookAtHelper.h"
#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "support/MovementRig.h"

using engine::Vec3;

namespace {

class PlayerMovementTest : public ::testing::Test {
protected:
    // Declared before the rig because the rig is built from it; members are destroyed in reverse
    // order, so the world also outlives the rig.
    test::TestWorld world;
    test::MovementRig rig{world};
};

TEST_F(PlayerMovementTest, StandingStillItStaysPressedToTheFloor) {
    world.StepSeconds(1);
    EXPECT_TRUE(rig.mover->IsGrounded());
    EXPECT_NEAR(rig.Position().y, 0, 0.02f);
    // The push down restarts each frame instead of building up.
    EXPECT_NEAR(rig.movement->VerticalSpeed(), -9.81f * engine::Time::DeltaTime(), 1e-3f);
}

TEST_F(PlayerMovementTest, TheStickWalksRelativeToTheBodysFacingAtMoveSpeed) {
    rig.player->GetTransform().SetEulerAngles({0, 90, 0});
    rig.Scripted().SetValue("Move", engine::Vec2(0, 1));  // forward, so along +x after the turn
    world.StepSeconds(1);
    // A full push for one second at 2 units per second gives 2 units, all of it along x because
    // the body was turned by 90 degrees.
    EXPECT_NEAR(rig.Position().x, 2, 0.1f);
    EXPECT_NEAR(rig.Position().z, 0, 0.01f);
    EXPECT_TRUE(rig.mover->IsGrounded());
    EXPECT_NEAR(rig.movement->GetVelocity().x, 2, 0.05f);

    // Half a push gives half the speed, so one second covers 0.5 * 2 = 1 unit. The x reached
    // before must stay at 2, which shows the old forward push is gone.
    rig.Scripted().SetValue("Move", engine::Vec2(0.5f, 0));  // half right, so along -z
    world.StepSeconds(1);
    EXPECT_NEAR(rig.Position().x, 2, 0.1f);
    EXPECT_NEAR(rig.Position().z, -1, 0.1f);
}

TEST_F(PlayerMovementTest, WithWalkingSwitchedOffTheStickDoesNothing) {
    rig.movement->SetMoveCapability(false);
    rig.Scripted().SetValue("Move", engine::Vec2(0, 1));
    world.StepSeconds(0.5);
    test::ExpectNear(rig.Position(), {0, 0, 0}, 0.02f);
    // The stick is still held from before, so walking resumes without new input: 0.5 seconds at 2
    // units per second gives z = 1.
    rig.movement->SetMoveCapability(true);
    world.StepSeconds(0.5);
    EXPECT_NEAR(rig.Position().z, 1, 0.1f);
}

TEST_F(PlayerMovementTest, TheJumpActionJumpsOnlyFromTheGroundAndOnlyWhenAllowed) {
    // Time to settle on the floor, since a jump is accepted only when grounded.
    world.StepSeconds(0.2);
    rig.Scripted().Press("Jump");
    world.Step(2);
    rig.Scripted().Release("Jump");
    EXPECT_GT(rig.movement->VerticalSpeed(), 3);
    world.Step(5);
    EXPECT_GT(rig.Position().y, 0.3f);

    // In the air a second jump adds nothing.
    const float rising = rig.movement->VerticalSpeed();
    rig.movement->Jump();
    EXPECT_FLOAT_EQ(rig.movement->VerticalSpeed(), rising);

    world.StepSeconds(2);
    EXPECT_TRUE(rig.mover->IsGrounded());
    EXPECT_NEAR(rig.Position().y, 0, 0.02f);
    rig.movement->SetJumpCapability(false);
    rig.movement->Jump();
    // The player stands on the floor here, so only the switched-off capability can refuse the
    // jump. The speed stays at the small downward push, where a real jump would make it positive.
    EXPECT_LT(rig.movement->VerticalSpeed(), 0);
}

}  // namespace

namespace {

using engine::Vec2;

// Euler angles can read back in the 0 to 360 range, so a camera looking up by 20 degrees gives
// 340. The signed form lets tests compare against plain values such as -60.
float CameraPitchOf(const engine::Transform& t) { return PlayerMovement::SignedPitch(t.LocalEulerAngles().x); }

TEST(PlayerMovementPitchTest, AnglesAbove180ReadAsTheirNegativeTurn) {
    struct Case {
        float read, signedPitch;
    };
    // Only values above 180 lose a full turn: 200 becomes 200 - 360 = -160, while 180 itself and
    // the already negative -30 pass through unchanged.
    for (const Case& c :
         {Case{200, -160}, Case{180, 180}, Case{181, -179}, Case{340, -20}, Case{10, 10}, Case{-30, -30}}) {
        EXPECT_FLOAT_EQ(PlayerMovement::SignedPitch(c.read), c.signedPitch) << c.read;
    }
    // The clamp comes after: -160 is kept by wide limits and stopped by the usual ones.
    EXPECT_FLOAT_EQ(std::clamp(PlayerMovement::SignedPitch(200), -170.0f, 170.0f), -160);
    // The order matters: clamping the raw 200 first would give 60, a view tilted the opposite way.
    EXPECT_FLOAT_EQ(std::clamp(PlayerMovement::SignedPitch(200), -60.0f, 60.0f), -60);
}

class PlayerLookTest : public PlayerMovementTest {
protected:
    float BodyYaw() const { return rig.player->GetTransform().EulerAngles().y; }
    float CameraPitch() const { return CameraPitchOf(rig.Camera()); }
};

TEST_F(PlayerLookTest, AStepWhoseSquareIsNotAbove005ChangesNothingNotEvenTheCatchUp) {
    // The view is off from the stored angles (a tween left it there), so any slerp would show.
    rig.Camera().SetLocalEulerAngles({10, 0, 0});
    // The rounded square root may square to slightly more than 0.05, so the loop walks down one
    // float at a time until the square no longer exceeds the threshold.
    float largest = std::sqrt(0.05f);
    while (largest * largest > 0.05f) largest = std::nextafter(largest, 0.0f);

    rig.Scripted().SetValue("Look", Vec2(largest, 0));
    world.Step(5);
    EXPECT_FLOAT_EQ(rig.movement->Yaw(), 0);
    EXPECT_NEAR(BodyYaw(), 0, 1e-4f);
    // Stored pitch is 0 while the camera shows 10, so a camera still at 10 proves that the easing
    // was skipped as well as the turn.
    EXPECT_NEAR(CameraPitch(), 10, 1e-3f);

    // The very next float up is enough to count as a look step, which pins the threshold from both
    // sides.
    rig.Scripted().SetValue("Look", Vec2(std::nextafter(largest, 1.0f), 0));
    world.Step(2);
    EXPECT_GT(rig.movement->Yaw(), 0);
    EXPECT_LT(CameraPitch(), 10);  // the view catches up with the stored pitch 0
}

TEST_F(PlayerLookTest, DraggingTurnsTheBodyAndPitchesTheCameraWithinTheLimits) {
    rig.Scripted().SetValue("Look", Vec2(10, 0));  // 10 degrees right a frame, from the next
    world.Step(10);
    rig.Scripted().SetValue("Look", Vec2(0, 0));
    world.Step();
    EXPECT_NEAR(rig.movement->Yaw(), 100, 1e-3f);
    // The stored yaw is exactly 10 frames * 10 degrees = 100, but the body eases towards it, so it
    // may lag behind and must not overshoot.
    EXPECT_GT(BodyYaw(), 90);
    EXPECT_LE(BodyYaw(), 100.01f);

    rig.Scripted().SetValue("Look", Vec2(0, 50));  // up, by far more than the limit allows
    world.Step(11);
    // Looking up is negative pitch. Unlimited, 11 frames of 50 degrees would reach -550; the
    // stored pitch stops at -80, and the camera gets a wider tolerance because it is still easing.
    EXPECT_FLOAT_EQ(rig.movement->Pitch(), -80);
    EXPECT_NEAR(CameraPitch(), -80, 0.5f);
}

// Look input of any size, from any source (a device, a script, a bug), keeps the yaw within one
// turn and the body and camera finite: a turn of 3e38 a frame used to make the yaw infinite and
// every transform under the player NaN.
TEST_F(PlayerLookTest, ALookOfAnySizeKeepsTheYawWithinATurnAndTheViewFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vec2 looks[] = {{3e38f, 0}, {-3e38f, 3e38f}, {1e30f, -1e30f}, {inf, 0}, {nan, 1}, {0, -inf}};
    for (const Vec2& look : looks) {
        SCOPED_TRACE(std::to_string(look.x) + ", " + std::to_string(look.y));
        rig.Scripted().SetValue("Look", look);
        world.Step(20);
        // These range checks also catch NaN, since every ordered comparison with NaN is false and
        // the expectation fails.
        EXPECT_GE(rig.movement->Yaw(), 0.0f);
        EXPECT_LT(rig.movement->Yaw(), 360.0f);
        EXPECT_GE(rig.movement->Pitch(), -80.0f);
        EXPECT_LE(rig.movement->Pitch(), 80.0f);
        for (const engine::Quat& q : {rig.player->GetTransform().Rotation(), rig.Camera().Rotation()}) {
            EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        }
    }
    // Looking goes on as before afterwards.
    rig.Scripted().SetValue("Look", Vec2(0, 0));
    world.Step();
    // Taken after a frame with no look input, as the loop leaves the yaw at a value that is not
    // known beforehand.
    const float before = rig.movement->Yaw();
    rig.Scripted().SetValue("Look", Vec2(10, 0));
    world.Step(2);
    // Adding 360 before the remainder handles a wrap past the full turn: from 350 to 10, the
    // difference is -340 + 360 = 20, the two frames of 10 degrees.
    EXPECT_NEAR(std::fmod(rig.movement->Yaw() - before + 360.0f, 360.0f), 20, 1e-2f);
}

// A stick pushed far past its rim walks no faster than a full push.
TEST_F(PlayerMovementTest, AStickPastItsRimWalksAtMoveSpeed) {
    const Vec3 start = rig.Position();
    rig.Scripted().SetValue("Move", engine::Vec2(0, 100000));
    world.StepSeconds(1);
    const Vec3 walked = rig.Position() - start;
    // Height is left out so that settling on the floor does not count as walking. Without a limit
    // on the stick, the distance would be around 200000.
    EXPECT_NEAR(glm::length(Vec3(walked.x, 0, walked.z)), 2.0f, 0.1f);  // moveSpeed 2 for one second
}

TEST_F(PlayerLookTest, APitchReadPast180ContinuesFromItsNegativeTurn) {
    rig.Camera().SetLocalEulerAngles({-20, 0, 0});  // read back as 340
    // Switching looking on reads the stored angles afresh from the transforms, even when it was
    // already on. The raw 340 is stored as it is and becomes signed only when the next look step
    // is applied.
    rig.movement->SetRotateCapability(true);
    EXPECT_NEAR(rig.movement->Pitch(), 340, 1e-3f);
    rig.Scripted().SetValue("Look", Vec2(0, -1));  // one degree down, for one frame
    world.Step();
    // 340 is taken as -20, and one degree down adds 1, giving -19.
    EXPECT_NEAR(rig.movement->Pitch(), -19, 1e-3f);  // not 341 clamped to 80
}

TEST_F(PlayerLookTest, WithLookingSwitchedOffInputIsIgnoredAndOnAgainItContinuesFromTheView) {
    rig.movement->SetRotateCapability(false);
    rig.Scripted().SetValue("Look", Vec2(10, 0));
    world.Step(3);
    EXPECT_NEAR(BodyYaw(), 0, 1e-4f);
    // Cleared before looking is switched on again, so that the yaw checked below can come only
    // from the body's new facing and not from leftover input.
    rig.Scripted().SetValue("Look", Vec2(0, 0));
    rig.player->GetTransform().SetEulerAngles({0, 45, 0});
    rig.movement->SetRotateCapability(true);
    EXPECT_NEAR(rig.movement->Yaw(), 45, 1e-3f);
}

class CamLocationTest : public PlayerMovementTest {
protected:
    engine::Vec3 CameraAt() const { return rig.Camera().LocalPosition(); }
};

TEST_F(CamLocationTest, TheCurrentOrAnUnmappedLocationDoesNothing) {
    rig.Camera().SetLocalPosition({0, 1.6f, 0.2f});
    // Default is already the current location and Seat has no place mapped to it, so neither call
    // starts a move. The wait of 0.3 seconds outlasts the 0.1 seconds a move would take.
    rig.movement->ChangeCamLocation(VCamLocation::Default, 0.1f, false);
    rig.movement->ChangeCamLocation(VCamLocation::Seat, 0.1f, false);
    world.StepSeconds(0.3);
    test::ExpectNear(CameraAt(), {0, 1.6f, 0.2f});
    EXPECT_EQ(rig.movement->CurrentCamLocation(), VCamLocation::Default);

    // Any transform is always moved to, even naming the current location.
    rig.movement->ChangeCamLocation(&rig.pianoSeat->GetTransform(), 0.1f, false, VCamLocation::Default);
    world.StepSeconds(0.3);
    test::ExpectNear(CameraAt(), rig.pianoSeat->GetTransform().LocalPosition());
}

TEST_F(CamLocationTest, WalkingBringsTheCameraBackFromThePianoSeatIn035Seconds) {
    rig.pianoSeat->GetTransform().SetEulerAngles({20, 0, 0});
    rig.movement->ChangeCamLocation(VCamLocation::PianoSeat, 0.2f, true);
    world.StepSeconds(0.4);
    test::ExpectNear(CameraAt(), rig.pianoSeat->GetTransform().LocalPosition());
    EXPECT_NEAR(CameraPitchOf(rig.Camera()), 20, 0.01f);
    // The stored pitch follows the seat's tilt after the move; otherwise the next look step would
    // pull the view back to the old angle.
    EXPECT_NEAR(rig.movement->Pitch(), 20, 0.01f);  // looking goes on from the seat's view

    rig.Scripted().SetValue("Move", Vec2(0, 0.2f));
    world.Step();
    // The location changes in the first walking frame, while the camera itself is still on its way
    // back.
    EXPECT_EQ(rig.movement->CurrentCamLocation(), VCamLocation::Default);
    world.StepSeconds(0.3);
    // Just over 0.3 seconds into a 0.35 second return, the camera must still be short of the eye
    // position; another 0.1 seconds takes it past the end.
    EXPECT_GT(glm::length(CameraAt() - test::MovementRig::kEye), 0.01f);
    world.StepSeconds(0.1);
    test::ExpectNear(CameraAt(), test::MovementRig::kEye);
}

TEST_F(CamLocationTest, WithTheResetOffWalkingLeavesTheCameraWhereItIs) {
    rig.movement->ChangeCamLocation(VCamLocation::PianoSeat, 0.1f, false);
    world.StepSeconds(0.2);
    rig.movement->ToggleResetCamWhenMove(false);
    rig.Scripted().SetValue("Move", Vec2(0, 1));
    // Longer than the 0.35 seconds of the usual return, so a camera that did start back would have
    // left the seat by now.
    world.StepSeconds(0.5);
    EXPECT_EQ(rig.movement->CurrentCamLocation(), VCamLocation::PianoSeat);
    test::ExpectNear(CameraAt(), rig.pianoSeat->GetTransform().LocalPosition());
}

}  // namespace

namespace {

class ScriptedMoveTest : public PlayerMovementTest {
protected:
    float BodyYaw() const { return rig.player->GetTransform().EulerAngles().y; }
    // A snapshot of the four switches a scripted move takes away, so that a callback can record
    // how they stood at the moment it ran.
    struct Controls {
        bool collider, move, rotate, jump;
    };
    Controls Now() const {
        return {rig.mover->Enabled(), rig.movement->CanMove(), rig.movement->CanRotate(), rig.movement->CanJump()};
    }
};

TEST_F(ScriptedMoveTest, GetToLocationTakesTheControlsAwayAndGivesThemBackBeforeItsCallback) {
    BoolEvent jumpChannel;
    rig.movement->toggleJumpEvent = &jumpChannel;
    auto* listener = rig.player->AddComponent<BoolEventListener>();
    listener->eventChannel = &jumpChannel;
    jumpChannel.Register(listener);
    std::vector<bool> raised;
    // Keeps every raised value in order, so the test can check for exactly one false and one true,
    // without repeats.
    listener->onEventRaised.AddListener(&raised, [&raised](bool value) { raised.push_back(value); });

    engine::SceneObject* seat = engine::CreateObject("Piano stool");
    // The rotation is split on arrival: the yaw of 90 goes to the body and the pitch of 10 to the
    // camera.
    seat->GetTransform().SetPositionAndRotation({2, 0, 3}, engine::EulerToQuat({10, 90, 0}));
    std::vector<Controls> atCallback;
    rig.movement->GetToLocation(
        &seat->GetTransform(), [&] { atCallback.push_back(Now()); }, 0.5f);
    const Controls during = Now();
    EXPECT_FALSE(during.collider || during.move || during.rotate || during.jump);
    EXPECT_EQ(raised, std::vector<bool>{false});

    rig.Scripted().SetValue("Move", Vec2(0, 1));  // walking input is ignored meanwhile
    world.StepSeconds(0.4);
    EXPECT_TRUE(atCallback.empty());
    // The stick is released before the move ends at 0.5 seconds. Held on, it would walk the player
    // away from the seat for the last 0.1 seconds, about 0.2 units, far outside the position
    // tolerance.
    rig.Scripted().SetValue("Move", Vec2(0, 0));
    world.StepSeconds(0.2);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(atCallback.size(), 1u);
    EXPECT_TRUE(atCallback[0].collider && atCallback[0].move && atCallback[0].rotate && atCallback[0].jump);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    test::ExpectNear(rig.Position(), {2, 0, 3}, 0.02f);
    EXPECT_NEAR(BodyYaw(), 90, 0.01f);
    EXPECT_NEAR(CameraPitchOf(rig.Camera()), 10, 0.01f);
    EXPECT_NEAR(rig.movement->Yaw(), 90, 0.01f);

    // The channel dies with the test, before the scene.
    listener->eventChannel = nullptr;
    jumpChannel.Unregister(listener);
    rig.movement->toggleJumpEvent = nullptr;
}

TEST_F(ScriptedMoveTest, ALookAtStraightUpKeepsTheYawAndStopsThePitchAt60) {
    rig.player->GetTransform().SetEulerAngles({0, 30, 0});
    int done = 0;
    // A point straight overhead has no horizontal heading, so the yaw of 30 has to be kept. The
    // pitch would be -90 and stops at -60, a tighter limit than the -80 of free looking.
    rig.movement->LookAt(rig.Position() + engine::Vec3(0, 10, 0), [&] { ++done; });
    EXPECT_FALSE(rig.movement->CanRotate());
    world.StepSeconds(0.4);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(rig.movement->CanRotate());
    EXPECT_NEAR(BodyYaw(), 30, 0.01f);
    EXPECT_NEAR(CameraPitchOf(rig.Camera()), -60, 0.01f);
    EXPECT_NEAR(rig.movement->Yaw(), 30, 0.01f);
}

TEST_F(ScriptedMoveTest, ALookAtTurnsTheBodyAndPitchesTheViewAfterItsDelay) {
    // A point to the right and below the eye: a right turn and a look down.
    const engine::Vec3 target = rig.Position() + engine::Vec3(4, 1.6f - 4, 0);
    int done = 0;
    rig.movement->LookAt(
        target, [&] { ++done; }, 0.5f);
    // Still inside the 0.5 second delay, so nothing may have turned yet. The next wait brings the
    // total to 0.85 seconds, enough for the turn to finish.
    world.StepSeconds(0.45);
    EXPECT_NEAR(BodyYaw(), 0, 1e-3f);
    world.StepSeconds(0.4);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(BodyYaw(), 90, 0.01f);
    EXPECT_NEAR(CameraPitchOf(rig.Camera()), 45, 0.01f);
    // Checks yaw and pitch together: the camera's forward vector must point from the camera to the
    // target.
    const engine::Vec3 seen = rig.Camera().Forward();
    test::ExpectNear(seen, glm::normalize(target - rig.Camera().Position()), 1e-3f);
}

TEST_F(ScriptedMoveTest, AnIndicatorTapTurnsTheViewOnlyWhileLookingIsAllowed) {
    const engine::Vec3 behind = rig.Position() + engine::Vec3(0, 1.6f, -5);
    rig.movement->SetRotateCapability(false);
    WorldIndicatorHelper::OnLookAtRequest().Invoke(behind);
    world.StepSeconds(0.4);
    EXPECT_NEAR(BodyYaw(), 0, 1e-3f);

    rig.movement->SetRotateCapability(true);
    WorldIndicatorHelper::OnLookAtRequest().Invoke(behind);
    world.StepSeconds(0.4);
    // A half turn may read as 180 or as a hair more, which the signed form turns into nearly -180.
    // The absolute value accepts both.
    EXPECT_NEAR(std::fabs(PlayerMovement::SignedPitch(BodyYaw())), 180, 0.01f);

    // Counted just before the switch-off and compared relatively, so other listeners on the same
    // request do not matter.
    const int listening = WorldIndicatorHelper::OnLookAtRequest().Count();
    rig.player->SetActive(false);  // a player switched off hears nothing
    EXPECT_EQ(WorldIndicatorHelper::OnLookAtRequest().Count(), listening - 1);
}

TEST_F(ScriptedMoveTest, TheLookAtHelperTurnsThePlayerOnlyWhileSheMayTurn) {
    rig.player->AddComponent<Player>();
    engine::SceneObject* target = engine::CreateObject("Poster");
    // Directly to the left at eye height: the heading along -x is a yaw of 270.
    target->GetTransform().SetPosition({-5, 1.6f, 0});
    auto* helper = target->AddComponent<PlayerLookAtHelper>();
    helper->target = target;

    rig.movement->SetRotateCapability(false);
    helper->Focus();
    world.StepSeconds(0.4);
    EXPECT_NEAR(BodyYaw(), 0, 1e-3f);
    rig.movement->SetRotateCapability(true);
    helper->Focus();
    world.StepSeconds(0.4);
    EXPECT_NEAR(BodyYaw(), 270, 0.01f);
}

TEST_F(ScriptedMoveTest, RotateLookDirectionTurnsTheBodyAndKeepsThePitch) {
    rig.Camera().SetLocalEulerAngles({15, 0, 0});
    // Only the horizontal part, along -x, sets the heading. The climb of 0.5 must neither tilt the
    // body nor change the camera's pitch of 15.
    rig.movement->RotateLookDirection({-1, 0.5f, 0}, 0.2f);
    world.StepSeconds(0.3);
    EXPECT_NEAR(BodyYaw(), 270, 0.01f);
    test::ExpectNear(rig.player->GetTransform().Up(), engine::kUp);  // upright, however the direction climbs
    EXPECT_NEAR(CameraPitchOf(rig.Camera()), 15, 0.01f);

    rig.movement->RotateLookDirection(engine::kUp, 0.2f);  // no heading at all: nothing to turn to
    world.StepSeconds(0.3);
    EXPECT_NEAR(BodyYaw(), 270, 0.01f);
}

}  // namespace

namespace {

TEST_F(PlayerMovementTest, ASpotAroundThePlayerIsTheFirstOffsetThatReachesTheNavMesh) {
    // Tried in order. The first offset is 50 units up, where no nav mesh is reached, so the second
    // wins and the third, though also usable, is not taken.
    rig.movement->fourDirections = {{0, 50, 0}, {0, 0, 2}, {2, 0, 0}};
    const engine::Vec3 spot = rig.movement->GetNavmeshPositionAround();
    // The half-unit tolerance still tells the two usable offsets apart, as they lie about 2.8
    // units from each other.
    EXPECT_NEAR(glm::length(spot - engine::Vec3(0, 0, 2)), 0, 0.5f);
}

TEST_F(PlayerMovementTest, AWallInTheWayKeepsTheSpotOnThePlayersSide) {
    test::StaticBox("Wall", {0, 1.5f, 1.5f}, {6, 3, 0.2f});  // its face at z = 1.4
    world.Step();
    rig.movement->fourDirections = {{0, 0, 3}};
    const engine::Vec3 spot = rig.movement->GetNavmeshPositionAround();
    EXPECT_LT(spot.z, 1.4f);
    // The upper bound keeps the spot in front of the wall. This lower bound shows it still went
    // towards the offset instead of falling back to the player's own position at z = 0.
    EXPECT_GT(spot.z, 0.5f);
    EXPECT_NEAR(spot.y, 0, 0.3f);
}

TEST_F(PlayerMovementTest, WithNoFreeSpotAroundItIsThePlayersOwnPosition) {
    rig.movement->fourDirections = {{0, 50, 0}};  // nothing walkable up there
    // Moved off the origin so that a fallback to the player can be told from a zero vector.
    rig.player->GetTransform().SetPosition({1, 0, 1});
    test::ExpectNear(rig.movement->GetNavmeshPositionAround(), {1, 0, 1}, 0.02f);
}

}  // namespace

namespace {

TEST_F(PlayerMovementTest, TheHandsSwingWhileTheBodyMovesAndTheRemoteKeyAllowsIt) {
    // A minimal controller built by hand: one bool parameter for the code to set and one layer
    // with a single state. It lives on the stack, so the animator must not outlive this test body.
    engine::AnimatorController controller;
    engine::AnimatorParameter moving;
    moving.name = "IsMoving";
    moving.type = engine::AnimatorParameterType::Bool;
    controller.parameters.push_back(moving);
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states.push_back(engine::AnimatorState{.name = "Idle"});
    controller.layers.push_back(base);
    controller.OnLoaded();
    auto* animator = rig.player->AddComponent<engine::Animator>();
    animator->controller = &controller;
    rig.movement->animator = animator;
    auto isMoving = [animator] { return animator->GetBool(AnimatorParam::IsMoving); };

    rig.Scripted().SetValue("Move", Vec2(0, 1));
    world.StepSeconds(0.2);
    EXPECT_TRUE(isMoving());
    rig.movement->SetMoveCapability(false);
    EXPECT_FALSE(isMoving());  // at once, not when the speed has died down
    rig.movement->SetMoveCapability(true);
    world.StepSeconds(0.1);
    EXPECT_TRUE(isMoving());

    // The stick is still held, so only this flag can lower the parameter. It is shared static
    // state, set back below; the check in between does not stop the test on failure, so the reset
    // still runs.
    RemoteConfigManager::enableHandMovingAnim = false;
    world.Step();
    EXPECT_FALSE(isMoving());
    RemoteConfigManager::enableHandMovingAnim = true;
    rig.Scripted().SetValue("Move", Vec2(0, 0));
    world.StepSeconds(0.1);
    EXPECT_FALSE(isMoving());
    // The movement forgets the animator before it is destroyed, and it is destroyed at once
    // because the controller it points to goes away before the fixture's world does.
    rig.movement->animator = nullptr;
    engine::DestroyImmediate(animator);
}

}  // namespace

namespace {

// Looks the step id up in the user data of the game manager, where reported tutorial steps are
// collected.
bool Reported(const std::string& step) {
    const auto& ids = GameManager::Instance()->data.user.trackedTutFunnelIds;
    return std::find(ids.begin(), ids.end(), step) != ids.end();
}

TEST_F(PlayerMovementTest, OnlyWalkingAndLookingReportTheirTutorialSteps) {
    GameManager::Instance();
    // The floor push gives the player a vertical speed even at rest, and that must not be mistaken
    // for walking.
    world.StepSeconds(1);  // standing: pressed to the floor every frame, but not walking
    EXPECT_FALSE(Reported("22"));
    EXPECT_FALSE(Reported("21"));
    rig.Scripted().SetValue("Move", Vec2(0, 1));
    rig.Scripted().SetValue("Look", Vec2(5, 0));
    world.Step(3);
    EXPECT_TRUE(Reported("22"));
    EXPECT_TRUE(Reported("21"));
}

}  // namespace
