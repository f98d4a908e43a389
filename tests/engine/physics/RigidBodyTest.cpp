/*
 * Checks how dynamic and kinematic bodies move, collide and stay in step with their transforms.
 * Each test starts with a floor whose top is at y = 0, adds bodies, applies forces or edits
 * transforms, steps the world in fixed steps of 0.02 s, and compares the result with simple
 * mechanics. Several tests also cast rays, because the simulation's idea of where a collider is
 * must agree with the transform, both right after a move and after a step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class RigidBodyTest : public ::testing::Test {
protected:
    RigidBodyTest() { test::Floor(); }
    test::TestWorld world;
};

using test::Near;

TEST_F(RigidBodyTest, BoxDroppedFromTwoMetresComesToRestOnTheFloorWithinTwoSeconds) {
    SceneObject* box = test::DynamicBox("Box", {0, 2.5f, 0});
    auto* body = box->GetComponent<RigidBody>();
    int restFrame = -1;
    // Runs past the 100-step limit so that a box that starts to rest and then moves again is
    // noticed.
    for (int frame = 1; frame <= 150; ++frame) {
        world.Step();
        const bool resting =
            glm::length(body->Velocity()) < 0.01f && std::abs(box->GetTransform().Position().y - 0.5f) < 0.01f;
        // Together with the reset below, this holds the first frame of the latest unbroken rest.
        // If the box rests at frame 60, bounces at 62 and settles at 65, the value ends as 65. It
        // is -1 if the box is not resting at the end.
        if (resting && restFrame < 0) restFrame = frame;
        if (!resting) restFrame = -1;
    }
    ASSERT_GT(restFrame, 0);
    EXPECT_LE(restFrame, 100);  // 2 s of fixed steps
    EXPECT_THAT(box->GetTransform().Position(), Near(Vec3(0, 0.5f, 0), 0.01f));
    EXPECT_NEAR(glm::dot(box->GetTransform().Up(), kUp), 1.0f, 1e-4f);
}

TEST_F(RigidBodyTest, ThrowByVelocityChangeHasThatVelocityAfterTheNextStep) {
    SceneObject* item = test::DynamicBox("Item", {0, 3, 0}, {0.2f, 0.2f, 0.2f}, 0.5f);
    auto* body = item->GetComponent<RigidBody>();
    // VelocityChange ignores the mass of 0.5, so the sum of the two vectors is added to the
    // velocity as it stands.
    body->AddForce(Vec3(0, 0, 4) + Vec3(0, 2.5f, 0), ForceMode::VelocityChange);
    world.Step();
    const float g = 9.81f * Time::FixedDeltaTime();
    // Gravity has acted for one step: 2.5 - 9.81 * 0.02 is about 2.30.
    EXPECT_THAT(body->Velocity(), Near(Vec3(0, 2.5f - g, 4), 1e-3f));
    // The step moves the body with its new velocity, 4 * 0.02 = 0.08, so the throw is not a step
    // late.
    EXPECT_GT(item->GetTransform().Position().z, 0.07f);
}

struct ForceCase {
    ForceMode mode;
    float expectedSpeed;  // after one 0.02 s step, mass 2, push 2
};

void PrintTo(const ForceCase& c, std::ostream* os) { *os << EnumName(c.mode); }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
class ForceModeTest : public RigidBodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, EachModeScalesByMassAndStepAsDocumented) {
    SceneObject* box = test::DynamicBox("Box", {0, 5, 0}, {1, 1, 1}, 2);
    auto* body = box->GetComponent<RigidBody>();
    // Leaves the push as the sole source of speed, so y must stay at zero.
    body->useGravity = false;
    body->AddForce({2, 0, 0}, GetParam().mode);
    world.Step();
    EXPECT_NEAR(body->Velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-6f);
}

// With push 2, mass 2 and a step of 0.02: Force gives 2 / 2 * 0.02 = 0.02, Acceleration leaves out
// the mass for 0.04, Impulse leaves out the time for 1, and VelocityChange leaves out both for 2.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.02f},
                                           ForceCase{ForceMode::Acceleration, 0.04f},
                                           ForceCase{ForceMode::Impulse, 1.0f},
                                           ForceCase{ForceMode::VelocityChange, 2.0f}),
                         [](const auto& info) { return EnumName(info.param.mode); });

TEST_F(RigidBodyTest, MovingTheTransformTeleportsTheBodyWhichThenMovesTheTransform) {
    SceneObject* box = test::DynamicBox("Box", {0, 0.5f, 0});
    world.Step(5);
    // The box was resting on the floor, so this covers a body that the simulation has already
    // placed somewhere else.
    box->GetTransform().SetPosition({3, 4, 0});
    world.Step();
    const Vec3 p = box->GetTransform().Position();
    EXPECT_NEAR(p.x, 3, 1e-3f);
    EXPECT_LT(p.y, 4);  // falling from the new place
    // One step of falling from rest loses only about 0.004 m.
    EXPECT_GT(p.y, 3.9f);
    auto hit = Physics::Raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), box);
}

TEST_F(RigidBodyTest, CarriedKinematicItemFollowsTheHandAndFliesWhenThrown) {
    SceneObject* hand = CreateObject("Hand");
    hand->GetTransform().SetPosition({0, 1.5f, 0});
    SceneObject* item = test::DynamicBox("Item", {5, 0.1f, 0}, {0.2f, 0.2f, 0.2f});
    auto* body = item->GetComponent<RigidBody>();
    world.Step(10);

    // Made kinematic before it is attached, so that gravity does not pull the item out of the
    // hand.
    body->isKinematic = true;
    item->GetTransform().SetParent(&hand->GetTransform(), false);
    item->GetTransform().SetLocalPosition({0, 0, 0.5f});
    for (int i = 0; i < 10; ++i) {
        hand->GetTransform().Translate({0.1f, 0, 0}, Space::World);
        world.Step();
    }
    // Ten moves of 0.1 take the hand to x = 1, and the item keeps its offset of 0.5 along z.
    EXPECT_THAT(item->GetTransform().Position(), Near(Vec3(1, 1.5f, 0.5f), 1e-4f));
    auto hit = Physics::Raycast({1, 5, 0.5f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), item);  // the simulation has it in the hand too

    // Detached first, so the hand's transform no longer carries the item once physics moves it;
    // the throw follows when the body is dynamic again.
    item->GetTransform().SetParent(nullptr);
    body->isKinematic = false;
    body->AddForce({0, 2.5f, 4}, ForceMode::VelocityChange);
    world.Step();
    EXPECT_NEAR(body->Velocity().z, 4, 1e-3f);
    world.Step(100);
    EXPECT_NEAR(item->GetTransform().Position().y, 0.1f, 0.02f);  // landed
    // The item is in the air for roughly 0.85 s at 4 m/s, so it lands well beyond z = 2.
    EXPECT_GT(item->GetTransform().Position().z, 2);
}

// The sync before a step leaves moved bodies' bounds to the step itself; a query between
// steps must still find a body where its transform put it.
TEST_F(RigidBodyTest, AKinematicBodyMovedByItsTransformIsWhereQueriesAndTheNextStepLookForIt) {
    // The zone is 4 m from the first stop at x = 0, so no enter event may be logged until the box
    // is moved into it.
    SceneObject* zone = test::StaticBox("Zone", {-4, 3, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<test::ContactLog>();
    SceneObject* box = test::DynamicBox("Box", {5, 0.5f, 0});
    box->GetComponent<RigidBody>()->isKinematic = true;
    world.Step(3);

    box->GetTransform().SetPosition({0, 3, 0});
    // Cast before any step, so the query has to bring the body's bounds up to date by itself. The
    // box's top is 3 + 0.5.
    auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), box);
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-3f);
    world.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Box"), 0);

    box->GetTransform().SetPosition({-4, 3, 0});
    world.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Box"), 1);  // met in the step it arrived
    box->GetTransform().SetPosition({8, 3, 0});
    hit = Physics::Raycast({8, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), box);
    // The ray ends at y = 1, above the floor, so a hit could only come from bounds left behind at
    // x = 0.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 9.0f));  // nothing left where it was
}

// A kinematic body moved by its transform, and in the same frame scaled or its shape edited: its
// shape is found at the new place with the new size, by a query at once and after a step.
struct MoveAndChange {
    const char* name;
    // Applied after the move to y = 3 and before the query or step.
    std::function<void(SceneObject&)> change;
    float top;  // where a ray from above meets it, at y = 3
};

class KinematicMoveAndChange : public RigidBodyTest, public ::testing::WithParamInterface<MoveAndChange> {};

TEST_P(KinematicMoveAndChange, IsWhereAndAsLargeAsItNowIs) {
    // Each edit is checked on both routes: by a query straight away, and by a query after the step
    // has handled the move.
    for (const bool stepFirst : {false, true}) {
        SceneObject* box = test::DynamicBox("Box", {5, 0.5f, 0});
        box->GetComponent<RigidBody>()->isKinematic = true;
        world.Step(3);
        // Moves the box on three successive frames first, so the final move and edit meet a body
        // already in motion from frame to frame.
        for (int frame = 0; frame < 3; ++frame) {
            box->GetTransform().SetPosition({5.0f - static_cast<float>(frame), 0.5f, 0});
            world.Step();
        }
        box->GetTransform().SetPosition({0, 3, 0});
        GetParam().change(*box);
        if (stepFirst) world.Step();
        const auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0});
        ASSERT_TRUE(hit) << (stepFirst ? "after a step" : "at once");
        EXPECT_EQ(&hit->collider->Object(), box);
        EXPECT_NEAR(hit->point.y, GetParam().top, 1e-3f) << (stepFirst ? "after a step" : "at once");
        // Removes the box and steps, so the second pass does not find the first pass's box under
        // its ray.
        DestroyImmediate(box);
        world.Step();
    }
}

// The top is the centre's height plus half the box's height: 3 + 0.5 when only moved, 3 + 1 at
// double scale, 3 + 1.5 with a height of 3, and 3 + 1 + 0.5 with the centre raised by 1.
INSTANTIATE_TEST_SUITE_P(
    RigidBodyTest, KinematicMoveAndChange,
    ::testing::Values(
        MoveAndChange{"OnlyMoved", [](SceneObject&) {}, 3.5f},
        MoveAndChange{"Scaled",
                      [](SceneObject& o) {
                          o.GetTransform().SetLocalScale({2, 2, 2});
                      },
                      4.0f},
        MoveAndChange{"SizeEdited", [](SceneObject& o) { o.GetComponent<BoxCollider>()->size = Vec3(1, 3, 1); }, 4.5f},
        MoveAndChange{"CentreEdited", [](SceneObject& o) { o.GetComponent<BoxCollider>()->center = Vec3(0, 1, 0); },
                      4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidBodyTest, KinematicMovePositionPushesADynamicBoxAside) {
    SceneObject* pusher = test::DynamicBox("Pusher", {-2, 0.5f, 0});
    auto* kinematic = pusher->GetComponent<RigidBody>();
    kinematic->isKinematic = true;
    SceneObject* box = test::DynamicBox("Box", {0, 0.5f, 0});
    for (int i = 1; i <= 50; ++i) {
        // 0.06 per step is 3 m/s, and 50 steps take the pusher from -2 to 1. Its front face ends
        // at 1.5, so the box's centre must be near 2 or beyond; 1.9 leaves some slack.
        kinematic->MovePosition({-2 + 0.06f * i, 0.5f, 0});
        world.Step();
    }
    EXPECT_NEAR(pusher->GetTransform().Position().x, 1, 1e-4f);
    EXPECT_GT(box->GetTransform().Position().x, 1.9f);
}

TEST_F(RigidBodyTest, ChildCollidersMoveWithTheirBodyAndSetItsCentreOfMass) {
    SceneObject* root = CreateObject("Dumbbell");
    root->GetTransform().SetPosition({0, 3, 0});
    auto* body = root->AddComponent<RigidBody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* end = CreateObject("End", &root->GetTransform());
        // The ends sit at -0.5 and 1.5, so their midpoint is 0.5 and not the pivot. A centre of
        // mass that ignored the children would not pass.
        end->GetTransform().SetLocalPosition({x + 0.5f, 0, 0});
        end->AddComponent<SphereCollider>()->radius = 0.4f;
    }
    world.Step();
    EXPECT_THAT(body->WorldCenterOfMass(), Near(Vec3(0.5f, 3, 0), 0.01f));
    world.Step(100);
    // It lands on both spheres, level, and its children went down with it.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(root->GetTransform().GetChild(i)->Position().y, 0.4f, 0.02f);
    }
}

TEST_F(RigidBodyTest, FrozenAxesStayPutUnderForces) {
    SceneObject* box = test::DynamicBox("Box", {0, 3, 0});
    auto* body = box->GetComponent<RigidBody>();
    body->constraints = BodyConstraints::FreezePositionX | BodyConstraints::FreezeRotation;
    // Pushed at a point off the centre, the impulse would turn the box about all three axes and
    // move it along x and z; only the z movement is left free.
    body->AddForceAtPosition({5, 0, 5}, {0, 3.5f, 0.5f}, ForceMode::Impulse);
    world.Step(10);
    EXPECT_NEAR(box->GetTransform().Position().x, 0, 1e-5f);
    EXPECT_GT(box->GetTransform().Position().z, 0.1f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(box->GetTransform().Rotation(), IdentityQuat()), 1.0f, 1e-5f);
}

TEST_F(RigidBodyTest, LayersSetToIgnoreEachOtherPassThrough) {
    // Set as (0, 8) and read back as (8, 0) below, so the pair must hold in either order.
    Physics::IgnoreLayerCollision(0, 8);
    SceneObject* ghost = test::DynamicBox("Ghost", {0, 1, 0});
    ghost->layer = 8;
    world.Step(50);
    // In 50 steps the ghost falls nearly 5 m from y = 1; on the floor it would have stopped at
    // 0.5.
    EXPECT_LT(ghost->GetTransform().Position().y, -1);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
}

TEST_F(RigidBodyTest, SleepingBodyStaysUntilWokenOrPushed) {
    SceneObject* box = test::DynamicBox("Box", {0, 0.5f, 0});
    auto* body = box->GetComponent<RigidBody>();
    world.Step(2);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    // The push alone must wake the body, at once and without waiting for a step. At 3 m/s less
    // gravity it then rises about 0.24 m in five steps, past the 0.6 checked below.
    body->AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    world.Step(5);
    EXPECT_GT(box->GetTransform().Position().y, 0.6f);
}

}  // namespace
