/*
 * Checks buoyancy by stepping a simulated pool and comparing where bodies settle with heights
 * worked out by hand. The fixture builds the pool before each test; a test then adds its bodies,
 * steps the world long enough for them to come to rest, and reads transforms and the fluid's own
 * record of bodies.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/FluidVolume.h"
#include "engine/physics/RigidBody.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A pool 2 m deep whose surface is at y = 0, over a floor at y = -2.
class FluidVolumeTest : public ::testing::Test {
protected:
    // The water's box is centred at y = -1 and is 2 high, so it spans -2 to 0 and meets the top of
    // the floor box.
    FluidVolumeTest() {
        test::StaticBox("Floor", {0, -2.5f, 0}, {20, 1, 20});
        water = CreateObject("Water");
        water->GetTransform().SetPosition({0, -1, 0});
        auto* box = water->AddComponent<BoxCollider>();
        box->size = Vec3(10, 2, 10);
        box->isTrigger = true;
        fluid = water->AddComponent<FluidVolume>();
        fluid->drag = 5;
        fluid->angularDrag = 5;
    }
    // As a member, the world exists before the constructor body runs, which creates objects in it.
    test::TestWorld world;
    SceneObject* water = nullptr;
    FluidVolume* fluid = nullptr;
};

// The second argument is the body's height: centred on the surface it is half under, and far above
// or below the fraction is held at 0 or 1.
TEST_F(FluidVolumeTest, TheSurfaceIsTheTopOfTheTriggerAndDepthRampsAcrossIt) {
    EXPECT_FLOAT_EQ(fluid->SurfaceHeight(), 0);
    EXPECT_FLOAT_EQ(fluid->SubmergedFraction({0, 1, 0}, 0.5f), 0);
    EXPECT_FLOAT_EQ(fluid->SubmergedFraction({0, 0, 0}, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(fluid->SubmergedFraction({0, -1, 0}, 0.5f), 1);
}

TEST_F(FluidVolumeTest, ALightBodyFloatsAtTheSurfaceAndAHeavyOneSinks) {
    SceneObject* light = test::DynamicBox("Light", {-2, -1, 0}, {0.5f, 0.5f, 0.5f}, 1);
    auto* floating = light->AddComponent<FloatingBody>();
    floating->volume = 0.004f;  // 4 kg of water: floats with a quarter under (fraction 0.25)
    floating->height = 0.5f;
    SceneObject* heavy = test::DynamicBox("Heavy", {2, -1, 0}, {0.5f, 0.5f, 0.5f}, 10);
    // At most 2 kg of water is displaced against a mass of 10, so even fully under it sinks.
    heavy->AddComponent<FloatingBody>()->volume = 0.002f;
    world.Step(600);
    EXPECT_TRUE(fluid->Contains(*light->GetComponent<RigidBody>()));
    // Fraction 0.25 with height 0.5: the centre 0.125 m over the surface.
    EXPECT_NEAR(light->GetTransform().Position().y, 0.125f, 0.03f);
    EXPECT_NEAR(glm::length(light->GetComponent<RigidBody>()->Velocity()), 0, 0.05f);
    // The floor's top at -2 plus half the box's 0.5 height gives -1.75.
    EXPECT_NEAR(heavy->GetTransform().Position().y, -1.75f, 0.02f);  // on the floor
}

TEST_F(FluidVolumeTest, ABodyWithoutAFloatingBodyFloatsHalfUnderAndABodyLeavingIsForgotten) {
    SceneObject* box = test::DynamicBox("Box", {0, -0.5f, 0}, {0.4f, 0.4f, 0.4f}, 2);
    world.Step(600);
    EXPECT_NEAR(box->GetTransform().Position().y, 0, 0.03f);
    EXPECT_EQ(fluid->BodyCount(), 1);
    // x = 20 is well outside the pool, which ends at x = 5; the steps let the volume notice the
    // body has gone.
    box->GetTransform().SetPosition({20, 5, 0});
    world.Step(3);
    EXPECT_EQ(fluid->BodyCount(), 0);
}

TEST_F(FluidVolumeTest, SeveralPointsTurnATiltedRaftLevel) {
    SceneObject* raft = test::DynamicBox("Raft", {0, 0, 0}, {2, 0.2f, 1}, 20);
    raft->GetTransform().SetEulerAngles({0, 0, 25});
    auto* floating = raft->AddComponent<FloatingBody>();
    floating->volume = 0.08f;
    floating->height = 0.2f;
    // These are the raft's corners seen from above. When it tilts, the lower corners are deeper
    // and get more lift, which turns it back. Fully under it would displace 80 kg against its 20,
    // so it rides a quarter under, its centre about 0.05 over the surface and inside the tolerance
    // below.
    floating->points = {{-1, 0, -0.5f}, {1, 0, -0.5f}, {-1, 0, 0.5f}, {1, 0, 0.5f}};
    world.Step(600);
    EXPECT_NEAR(glm::dot(raft->GetTransform().Up(), kUp), 1, 0.01f);
    EXPECT_NEAR(raft->GetTransform().Position().y, 0, 0.1f);
}

TEST_F(FluidVolumeTest, KinematicBodiesAreLeftAlone) {
    SceneObject* box = test::DynamicBox("Box", {0, -1, 0}, {0.4f, 0.4f, 0.4f}, 1);
    // Left dynamic, this box would be moved by gravity and lift; kinematic, it must stay at its
    // starting height.
    box->GetComponent<RigidBody>()->isKinematic = true;
    world.Step(50);
    EXPECT_NEAR(box->GetTransform().Position().y, -1, 1e-4f);
}

}  // namespace
