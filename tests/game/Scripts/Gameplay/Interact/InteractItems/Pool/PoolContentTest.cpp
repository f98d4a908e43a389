/*
 * Checks that the shipped scenes carry the parts and references that the pool, swimming and helper
 * scripts need. The first three tests share a fixture that loads the gameplay scene and looks up
 * the pool surface; the last loads the showcase scene in a world of its own. Most checks read the
 * loaded objects as they stand, while the ride event and the landing point calculation are
 * actually run.
 */
#include <gtest/gtest.h>

#include <set>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolExit.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolSurface.h"
#include "Scripts/Gameplay/Player/MovementSwitcher.h"
#include "Scripts/Gameplay/Player/PlayerRigidBodyMovement.h"
#include "Scripts/Gameplay/Player/PoolHeadBobSystem.h"
#include "Scripts/Utils/Helper/AutoEndHelper.h"
#include "Scripts/Utils/Helper/ConditionalCollider.h"
#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "Scripts/Utils/Helper/EatableHelper.h"
#include "Scripts/Utils/Helper/EatingEventHandler.h"
#include "Scripts/Utils/Helper/ElectricFx.h"
#include "Scripts/Utils/Helper/FireExtinguishHelper.h"
#include "Scripts/Utils/Helper/FollowTransform.h"
#include "Scripts/Utils/Helper/InteractSoundBase.h"
#include "Scripts/Utils/Helper/MultiParticleController.h"
#include "Scripts/Utils/Helper/ParticleEventHandler.h"
#include "Scripts/Utils/Helper/PushPhysicsHelper.h"
#include "Scripts/Utils/Helper/TestObject.h"
#include "Scripts/Utils/Helper/ToggleableCarryingHelper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FluidVolume.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// The pool of the gameplay scene as the art tool lays it out.
class PoolContentTest : public ::testing::Test {
protected:
    PoolContentTest() {
        EventGlobalManager::Instance();
        world.Runtime().Scenes().LoadScene("scenes/Gameplay.json");
        world.Step();
        // Stays null when the scene has no such component, which is why the tests that use it
        // assert on it first.
        surface = engine::FindFirst<PoolSurface>();
    }
    test::TestWorld world{{.contentDir = HEARTH_CONTENT_DIR}};
    PoolSurface* surface = nullptr;
};

TEST_F(PoolContentTest, TheWaterFloatsSplashesAndHidesItsRideBound) {
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->Fluid);
    // The fluid volume has to sit on the same object as the surface, not merely somewhere in the
    // scene.
    EXPECT_EQ(&surface->Fluid->Object(), &surface->Object());
    ASSERT_NE(surface->waterSplashEffect, nullptr);
    EXPECT_FALSE(surface->waterSplashEffect->ActiveSelf());
    ASSERT_TRUE(surface->poolUpperBound);
    EXPECT_FALSE(surface->poolUpperBound->ActiveSelf());
    // No step runs between the event and the check, so the bound has to switch during the Invoke
    // call itself. Both values are sent, because the bound starts off and a single false would
    // prove nothing.
    EventGlobalManager::Instance()->OnRideOn.Invoke(true);
    EXPECT_TRUE(surface->poolUpperBound->ActiveSelf());
    EventGlobalManager::Instance()->OnRideOn.Invoke(false);
    EXPECT_FALSE(surface->poolUpperBound->ActiveSelf());
    const auto* water = surface->GetComponent<engine::BoxCollider>();
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->isTrigger);
    // The accepted range is about -0.21 to -0.19, which puts the water roughly 0.25 below the deck
    // level of 0.05 that the exits land on.
    EXPECT_NEAR(surface->Fluid->SurfaceHeight(), -0.2f, 0.01f);
}

TEST_F(PoolContentTest, EachOfTheTwoExitsLandsASwimmerAtItsLadderOnTheDeckOutsideTheWater) {
    ASSERT_NE(surface, nullptr);
    const engine::Bounds water = surface->GetComponent<engine::BoxCollider>()->GetBounds();
    const std::vector<PoolExit*> exits = engine::FindAll<PoolExit>();
    ASSERT_EQ(exits.size(), 2u);
    for (const PoolExit* exit : exits) {
        const engine::Bounds trigger = exit->GetComponent<engine::BoxCollider>()->GetBounds();
        // An exit whose trigger did not overlap the water could not be touched by a swimmer inside
        // it.
        EXPECT_TRUE(trigger.Intersects(water));
        // A swimmer at the trigger's middle lands beyond the pool's rim, on the deck's level.
        const engine::Vec3 landing = exit->LandingPoint(trigger.center);
        // The height is replaced by that of the water's centre, so only x and z decide. With its
        // own height, a landing point above the water box would pass even if it hung over the
        // middle of the pool.
        EXPECT_FALSE(water.Contains({landing.x, water.center.y, landing.z})) << exit->Object().name;
        EXPECT_NEAR(landing.y, 0.05f, 0.01f);
    }
}

TEST_F(PoolContentTest, ThePlayerCanSwim) {
    auto* switcher = engine::FindFirst<MovementSwitcher>();
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(switcher->rigidBodyMovement);
    EXPECT_TRUE(switcher->rigidBodyMovement->rigidBody);
    EXPECT_TRUE(switcher->rigidBodyMovement->standCollider);
    ASSERT_TRUE(switcher->rigidBodyMovement->poolHeadBobSystem);
    // A reference to the bob system can be set while its curve has no content, so the curve is
    // checked separately.
    EXPECT_FALSE(switcher->rigidBodyMovement->poolHeadBobSystem->poolEnterHeadBobCurve.Empty());
    // The four references share one expectation, so a failure here does not tell which of them is
    // unset.
    EXPECT_TRUE(switcher->playerMovement && switcher->modelController && switcher->playerInteract &&
                switcher->playerAnimation);
}

// The helpers' showcase: a floor of test objects, each held its own way and carrying a helper.
TEST(HelpersDemoContentTest, EveryHelperAndSixCarryTypesAreOnTheShowcaseFloor) {
    test::TestWorld world{{.contentDir = HEARTH_CONTENT_DIR}};
    EventGlobalManager::Instance();
    world.Runtime().Scenes().LoadScene("scenes/HelpersDemo.json");
    world.Step(3);
    // A set counts each carry type once, so several objects held the same way do not help to reach
    // six.
    std::set<CarryType> carryTypes;
    for (TestObject* item : engine::FindAll<TestObject>()) carryTypes.insert(item->GetCarryType());
    EXPECT_EQ(carryTypes.size(), 6u);
    EXPECT_NE(engine::FindFirst<AutoEndHelper>(), nullptr);
    EXPECT_NE(engine::FindFirst<ConditionalCollider>(), nullptr);
    // The one helper whose number matters: exactly three points are expected, where the others
    // need only be found once.
    EXPECT_EQ(engine::FindAll<ConnectedPoint>().size(), 3u);
    EXPECT_NE(engine::FindFirst<EatingEventHandler>(), nullptr);
    EXPECT_NE(engine::FindFirst<ParticleEventHandler>(), nullptr);
    EXPECT_NE(engine::FindFirst<MultiParticleController>(), nullptr);
    EXPECT_NE(engine::FindFirst<ElectricFx>(), nullptr);
    EXPECT_NE(engine::FindFirst<FireExtinguishHelper>(), nullptr);
    EXPECT_NE(engine::FindFirst<FollowTransform>(), nullptr);
    EXPECT_NE(engine::FindFirst<EatableHelper>(), nullptr);
    EXPECT_NE(engine::FindFirst<ToggleableCarryingHelper>(), nullptr);
    EXPECT_NE(engine::FindFirst<PushPhysicsHelper>(), nullptr);
    EXPECT_NE(engine::FindFirst<InteractSoundBase>(), nullptr);
    // The follower keeps over the player.
    const auto* follower = engine::FindFirst<FollowTransform>();
    ASSERT_TRUE(follower->target);
    // Only the height is compared: with the target at 1.0, the follower has to be between about
    // 3.19 and 3.21.
    EXPECT_NEAR(follower->GetTransform().Position().y, follower->target->GetTransform().Position().y + 2.2f, 0.01f);
}

}  // namespace
