/*
 * Checks how a fish steers towards a goal and how a swim starts, ends and gets replaced. The first
 * tests call Steer directly and judge the heading and speed it returns; the later ones call
 * MoveTo, step the world and measure where the fish has got to. MoveTo takes one step itself, so n
 * world steps after it make n + 1 swimming steps. The expected distances are built from the speeds
 * and the stop distance set in the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Gameplay/Interact/BasicPet/Fish.h"
#include "engine/runtime/World.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Must match the time one world.Step() advances, because the expected distances are speed * kDt
// for each step.
constexpr float kDt = 0.02f;

// One fish at the origin looking along +Z, after a first frame so the frame time is set.
class FishTest : public ::testing::Test {
protected:
    FishTest() {
        fish = CreateObject("Fish")->AddComponent<Fish>();
        fish->swimSpeed = 0.2f;
        fish->rotateSwimSpeed = 0.05f;
        fish->rotateSpeed = 3;
        fish->stopDistance = 0.03f;
        world.Step();
    }
    Transform& T() { return fish->GetTransform(); }

    test::TestWorld world;
    Fish* fish = nullptr;
};

struct SteerCase {
    const char* what;
    Vec3 goal;
    float rotateSpeed;
    bool ahead;       // swims at swimSpeed, the full direction; else rotateSwimSpeed, flat
    float minRightX;  // the heading's x is at least this (a turn to the right, or towards +x)
};

TEST_F(FishTest, SteeringSwimsAheadAtSpeedAndTurnsFlatAndSlowlyTowardsAGoalToTheSideOrBehind) {
    // The turn is a blend by rotateSpeed * kDt. At 25 the factor is 0.5, and halfway between
    // forward (0, 0, 1) and straight behind (0, 0, -1) lies the zero vector, which has no
    // direction; at 50 the factor is 1, and an x of 0.999 means the fish is sent round by its
    // right side.
    for (const SteerCase& c : {
             SteerCase{"ahead and above: climbs at swim speed", {0.5f, 1, 2}, 3, true, 0.001f},
             SteerCase{"sideways (at right angles)", {1, 0.5f, 0}, 3, false, 0.001f},
             SteerCase{"behind and above: flat", {0.3f, 1, -2}, 3, false, 0.001f},
             SteerCase{"straight behind: still turns", {0, 0, -1}, 3, false, 0.001f},
             SteerCase{"straight behind with half a turn a frame", {0, 0, -1}, 25, false, 0.001f},
             SteerCase{"straight behind with a whole turn a frame", {0, 0, -1}, 50, false, 0.999f},
         }) {
        SCOPED_TRACE(c.what);
        fish->rotateSpeed = c.rotateSpeed;
        const Fish::Steering s = fish->Steer(c.goal, kDt);
        EXPECT_NEAR(glm::length(s.heading), 1, 1e-4f);
        EXPECT_GE(s.heading.x, c.minRightX);
        if (c.ahead) {
            EXPECT_FLOAT_EQ(s.speed, fish->swimSpeed);
            EXPECT_GT(s.heading.y, 0);
            // f + (d - f) k with k = 3 * 0.02, normalised.
            const Vec3 d = glm::normalize(c.goal);
            // For the goal {0.5, 1, 2}, d is about (0.218, 0.436, 0.873), so the blend is about
            // (0.013, 0.026, 0.992) before normalising.
            test::ExpectNear(s.heading, glm::normalize(kForward + (d - kForward) * 0.06f));
        } else {
            EXPECT_FLOAT_EQ(s.speed, fish->rotateSwimSpeed);
            EXPECT_FLOAT_EQ(s.heading.y, 0);
        }
    }
}

TEST_F(FishTest, AGoalStraightAboveOrUnderTurnsTheFishTowardsIt) {
    // This goal has no horizontal part, so a flattened turn would have no direction; the heading
    // has to rise instead.
    const Fish::Steering up = fish->Steer({0, 1, 0}, kDt);
    EXPECT_FLOAT_EQ(up.speed, fish->rotateSwimSpeed);
    EXPECT_GT(up.heading.y, 0);
    EXPECT_NEAR(glm::length(up.heading), 1, 1e-4f);
}

TEST_F(FishTest, AGoalAheadIsApproachedAtSwimSpeedAndReached) {
    fish->MoveTo(Vec3{0, 0, 1});
    EXPECT_TRUE(fish->IsMoving());
    // The first frame's step is taken when the swim starts.
    EXPECT_NEAR(T().Position().z, fish->swimSpeed * kDt, 1e-5f);
    world.Step(10);
    // One step at the call and ten here: 0.2 * 0.02 * 11 = 0.044.
    EXPECT_NEAR(T().Position().z, fish->swimSpeed * kDt * 11, 1e-4f);
    world.StepSeconds(6);
    EXPECT_LE(glm::distance(T().Position(), Vec3{0, 0, 1}), fish->stopDistance);
    EXPECT_FALSE(fish->IsMoving());
}

TEST_F(FishTest, AGoalBehindTurnsTheFishFlatAtTurningSpeed) {
    T().SetPosition({0, 0.5f, 0});
    fish->MoveTo(Vec3{0.2f, 0.7f, -0.5f});
    world.Step(5);
    EXPECT_FLOAT_EQ(T().Position().y, 0.5f);
    // Six steps of 0.05 * 0.02 make 0.006. The tolerance leaves room for the curve, as the
    // straight line is a little shorter than the path swum.
    EXPECT_NEAR(glm::length(T().Position() - Vec3{0, 0.5f, 0}), fish->rotateSwimSpeed * kDt * 6, 5e-4f);
    EXPECT_FLOAT_EQ(T().Forward().y, 0);
    EXPECT_GT(T().Forward().x, 0);
}

TEST_F(FishTest, AGoalStraightBehindIsReached) {
    fish->MoveTo(Vec3{0, 0, -0.5f});
    for (int i = 0; i < 1500 && fish->IsMoving(); ++i) world.Step();
    EXPECT_FALSE(fish->IsMoving());
    EXPECT_LE(glm::distance(T().Position(), Vec3{0, 0, -0.5f}), fish->stopDistance);
}

TEST_F(FishTest, AGoalWithinStopDistanceEndsTheSwimAtOnceWithALevellingTurn) {
    T().SetRotation(EulerToQuat({-30, 40, 0}));  // nose up, turned right
    const Vec3 flat = glm::normalize(Vec3{T().Forward().x, 0, T().Forward().z});
    // The goal is about 0.017 away, inside the stop distance of 0.03, so there is nothing to swim
    // and the levelling turn is all that is left.
    fish->MoveTo(Vec3{0.01f, 0.01f, 0.01f});
    EXPECT_TRUE(fish->IsMoving());
    world.Step();
    EXPECT_EQ(T().Position(), Vec3(0, 0, 0));
    // With the step above this makes 0.22 s, and the next wait brings it to 0.36 s, so the turn
    // has to end between the two.
    world.StepSeconds(0.2);
    EXPECT_TRUE(fish->IsMoving());  // still turning
    world.StepSeconds(0.14);
    EXPECT_FALSE(fish->IsMoving());
    test::ExpectNear(T().Forward(), flat);
    test::ExpectNear(T().Up(), kUp);
    EXPECT_EQ(T().Position(), Vec3(0, 0, 0));
}

TEST_F(FishTest, MoveToDuringASwimAbandonsTheOldGoalAtOnce) {
    fish->MoveTo(Vec3{0, 0, 2});
    world.Step(20);
    const Vec3 before = T().Position();
    fish->MoveTo(Vec3{0, 0, -1});  // now behind
    EXPECT_TRUE(fish->IsMoving());
    world.Step();
    // Two turning steps (the one at the call and this frame's), none at swim speed.
    EXPECT_NEAR(glm::distance(T().Position(), before), 2 * fish->rotateSwimSpeed * kDt, 1e-4f);
    for (int i = 0; i < 2000 && fish->IsMoving(); ++i) {
        world.Step();
        ASSERT_LT(T().Position().z, 0.9f) << "swam on to the old goal";
    }
    EXPECT_LE(glm::distance(T().Position(), Vec3{0, 0, -1}), fish->stopDistance);
}

TEST_F(FishTest, MoveToDuringTheLevellingTurnKeepsTheFishMoving) {
    fish->MoveTo(Vec3{0, 0, 0.01f});
    world.Step(3);
    fish->MoveTo(Vec3{0, 0, 1});
    world.StepSeconds(0.5);
    EXPECT_TRUE(fish->IsMoving());
    // At 0.2 for half a second the fish covers about 0.1, so passing 0.05 shows that the old turn
    // neither holds the new swim back nor ends it.
    EXPECT_GT(T().Position().z, 0.05f);
}

TEST_F(FishTest, StopMovingEndsTheSwimWhereTheFishIs) {
    fish->MoveTo(Vec3{0, 0, 1});
    world.Step(5);
    fish->StopMoving();
    EXPECT_FALSE(fish->IsMoving());
    const Vec3 at = T().Position();
    world.Step(20);
    EXPECT_EQ(T().Position(), at);
    fish->SetPosition({1, 2, 3});
    EXPECT_EQ(T().Position(), Vec3(1, 2, 3));
}

}  // namespace
