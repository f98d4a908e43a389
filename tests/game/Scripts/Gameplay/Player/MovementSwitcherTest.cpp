/*
 * Takes the player into a pool and out again, and checks that walking and swimming change places
 * as a whole: the enabled components, the animation index, the layer of the carried item, the
 * controls and the HUD. The fixture builds the scene, and JumpIn moves her into the water so that
 * a trigger contact starts the swimming. Exits are mostly touched by calling OnTriggerEnter by
 * hand, which fixes the moment of the touch. The exit then runs as a tween over several frames, so
 * the tests step the world and look at the state before, during and after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolExit.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolSurface.h"
#include "Scripts/Gameplay/Player/MovementSwitcher.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Gameplay/Player/PlayerRigidBodyMovement.h"
#include "Scripts/Gameplay/Player/PoolHeadBobSystem.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/Utils/Layer.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/FluidVolume.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Particles.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiGroup.h"
#include "support/GameUi.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// The game's player and bottle over a pool: a deck (top at 0) south of z = 0, the pool 1.3 m deep
// north of it with its water (surface at -0.2) and a splash template, and two exits on the north
// side: one on a raised deck at 0.4 m, one at ground height. The HUD is up. 50 frames a second.
class MovementSwitcherTest : public ::testing::Test {
protected:
    MovementSwitcherTest() {
        game.world.Build(std::string(R"({"name": "Deck", "layer": "Ground", "position": [0, -0.5, -5],
            "components": [{"type": "BoxCollider", "size": [20, 1, 10]}]})"));
        game.world.Build(std::string(R"({"name": "Pool floor", "layer": "Ground", "position": [0, -1.8, 5],
            "components": [{"type": "BoxCollider", "size": [20, 1, 10]}]})"));
        // The water box spans y from -0.75 - 0.55 = -1.3 to -0.75 + 0.55 = -0.2, so it fills the
        // pool from the floor to the surface.
        SceneObject* pool = game.world.Build(std::string(R"({"id": "water", "name": "Water",
            "position": [0, -0.75, 5], "layer": "Water", "components": [
              {"type": "BoxCollider", "isTrigger": true, "size": [20, 1.1, 10]},
              {"type": "FluidVolume", "drag": 2},
              {"type": "PoolSurface", "Fluid": {"$ref": "water/FluidVolume"}, "waterSplashEffect": {"$ref": "splash"}}],
            "children": [{"id": "splash", "name": "Splash", "active": false,
              "components": [{"type": "Particles", "looping": false, "duration": 0.5}]}]})"));
        surface = pool->GetComponent<PoolSurface>();
        water = pool->GetComponent<BoxCollider>();
        highExit = MakeExit("High exit", 0.4f, 3);
        lowExit = MakeExit("Low exit", 0, -3);

        playerObj = game.world.Build(std::string(R"({"template": "player/Player.json", "position": [0, 0.05, -1]})"));
        bottleObj = game.world.Build(std::string(R"({"template": "items/Bottle.json", "position": [1, 0.15, -2]})"));
        player = playerObj->GetComponent<Player>();
        switcher = playerObj->GetComponent<MovementSwitcher>();
        swim = playerObj->GetComponent<PlayerRigidBodyMovement>();
        hud = PlayScreen::Show();
        // Five frames, 0.1 s, for the player to come to rest on the deck before a test begins.
        game.world.Step(5);
    }

    // The exit and the deck it lands on: `side` metres east of the swimmer and 6 m north.
    PoolExit* MakeExit(const char* name, float height, float side) {
        // The box is 1 m high, so a centre at height - 0.5 puts its top at the exit's height. It
        // covers z from 10 to 12, and a swimmer at z = 5 who is moved 6 m north lands in its
        // middle, at 11.
        test::StaticBox(std::string(name) + " deck", {side, height - 0.5f, 11}, {2, 1, 2})->layer = Layer::Ground();
        SceneObject* obj = CreateObject(name);
        obj->GetTransform().SetPosition({0, height, 9});
        auto* box = obj->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec3(1, 1, 1);
        // Undoes the object's height: the centre ends at height - 0.5 - height = -0.5 in the
        // world, so both exits have their trigger at the same depth in the water and differ just
        // in where they lead.
        box->center = Vec3(0, -0.5f - height, 0);
        auto* exit = obj->AddComponent<PoolExit>();
        // The x and z are offsets from the swimmer. The 5 must not show in the landing, whose
        // height the exit tests compare with that of the exit object.
        exit->MoveRange = Vec3(side, 5, 6);  // y is not a height
        return exit;
    }

    // Puts the walking player into the water and lets the physics find it.
    void JumpIn() {
        // At -0.8 she is between the pool floor at -1.3 and the surface at -0.2, in the middle of
        // the pool and away from both exits at z = 9.
        playerObj->GetTransform().SetPosition({0, -0.8f, 5});
        game.world.Step(2);
    }
    // The true asks for an instant hold, without waiting for a pick gesture.
    void Carry(BasicPickableItem* item) { player->Interact->ForceHoldItem(item, true); }
    float MoveIndex() const { return player->Animation->animator->GetFloat("MoveIndex"); }
    float HudAlpha() const { return hud->canvasGroup->alpha; }

    test::GameUi game{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    PoolSurface* surface = nullptr;
    BoxCollider* water = nullptr;
    PoolExit* highExit = nullptr;
    PoolExit* lowExit = nullptr;
    SceneObject* playerObj = nullptr;
    SceneObject* bottleObj = nullptr;
    Player* player = nullptr;
    MovementSwitcher* switcher = nullptr;
    PlayerRigidBodyMovement* swim = nullptr;
    PlayScreen* hud = nullptr;
};

// Both ways of moving sit on the player from the start. Walking uses the controller, swimming the
// rigid body and its collider, so the second set has to be off while the first is on.
TEST_F(MovementSwitcherTest, OnFootSheHasNoBodyAndWalks) {
    ASSERT_NE(switcher, nullptr);
    ASSERT_NE(swim, nullptr);
    EXPECT_FALSE(switcher->IsPoolMovement());
    EXPECT_EQ(switcher->CurrentMovement(), player->Movement.Get());
    EXPECT_FALSE(swim->Enabled());
    EXPECT_FALSE(swim->rigidBody->Enabled());
    EXPECT_FALSE(swim->standCollider->Enabled());
    EXPECT_EQ(player->Interact->movementSwitcher.Get(), switcher);
}

TEST_F(MovementSwitcherTest, EnteringTheWaterSwitchesToSwimmingWithASplashAndTheItemOnDefault) {
    auto* bottle = bottleObj->GetComponent<BasicPickableItem>();
    Carry(bottle);
    // Confirms the layer an item has in the hands on foot, so the Default layer found later is
    // known to come from the water.
    ASSERT_EQ(bottleObj->layer, Layer::FPV());
    JumpIn();

    EXPECT_TRUE(switcher->IsPoolMovement());
    EXPECT_EQ(switcher->CurrentFluid(), surface->Fluid.Get());
    // The index is 1 in the water; the tween test below expects 0 once she is on foot again.
    EXPECT_EQ(MoveIndex(), 1);
    EXPECT_FALSE(player->Movement->Enabled());
    EXPECT_FALSE(player->Movement->controller->Enabled());
    EXPECT_TRUE(swim->Enabled());
    EXPECT_TRUE(swim->rigidBody->Enabled());
    // A kinematic body would ignore forces, so being enabled is not enough for her to float.
    EXPECT_FALSE(swim->rigidBody->isKinematic);
    EXPECT_EQ(bottleObj->layer, Layer::Default());
    EXPECT_EQ(player->ModelController->handTrans->layer, Layer::Default());

    // One splash, at the water's point nearest to her.
    int splashes = 0;
    // The count is checked after the loop, as a loop over no particles would pass without testing
    // the place. The 0.2 m leave room for her moving between the contact and this check.
    for (Particles* p : FindAll<Particles>()) {
        ++splashes;
        EXPECT_THAT(p->GetTransform().Position(),
                    test::Near(water->ClosestPoint(playerObj->GetTransform().Position()), 0.2f));
    }
    EXPECT_EQ(splashes, 1);

    // Touching the water again with the swimming body starts nothing new.
    switcher->OnTriggerEnter(*water);
    EXPECT_TRUE(switcher->IsPoolMovement());
}

TEST_F(MovementSwitcherTest, AnExitTooSoonAfterEnteringOrTouchedOnFootDoesNothing) {
    BoxCollider* exitCollider = lowExit->GetComponent<BoxCollider>();
    const Vec3 onFoot = playerObj->GetTransform().Position();
    switcher->OnTriggerEnter(*exitCollider);
    // 40 frames are 0.8 s, longer than the 0.65 s after which the exit tests find her landed, so a
    // tween started here would have moved her in z.
    game.world.Step(40);
    EXPECT_FALSE(switcher->IsGettingOutOfPool());
    EXPECT_NEAR(playerObj->GetTransform().Position().z, onFoot.z, 0.01f);

    JumpIn();
    ASSERT_TRUE(switcher->IsPoolMovement());
    // The touch at about 0.3 s after entering is refused and the one at about 0.6 s is taken. The
    // refused touch must not start the wait again, or the second would also come just 0.3 s into
    // it.
    game.world.StepSeconds(0.3);
    switcher->OnTriggerEnter(*exitCollider);
    EXPECT_TRUE(switcher->IsPoolMovement());
    EXPECT_FALSE(switcher->IsGettingOutOfPool());
    game.world.StepSeconds(0.3);
    switcher->OnTriggerEnter(*exitCollider);
    EXPECT_FALSE(switcher->IsPoolMovement());
    EXPECT_TRUE(switcher->IsGettingOutOfPool());
}

TEST_F(MovementSwitcherTest, WaterTouchedDuringTheExitTweenDoesNothing) {
    JumpIn();
    game.world.StepSeconds(0.6);
    switcher->OnTriggerEnter(*lowExit->GetComponent<BoxCollider>());
    // 0.2 s into the exit the tween is still running. The water is then touched by hand, as can
    // happen while she is lifted out of it.
    game.world.StepSeconds(0.2);
    switcher->OnTriggerEnter(*water);
    EXPECT_FALSE(switcher->IsPoolMovement());
    EXPECT_EQ(MoveIndex(), 0);
    // Now 0.7 s after the exit began, past the landing: the touch was dropped, not kept to take
    // effect when the tween ends.
    game.world.StepSeconds(0.5);
    EXPECT_FALSE(switcher->IsGettingOutOfPool());
    EXPECT_FALSE(switcher->IsPoolMovement());
}

// The height is the y she must land at; the flag picks which of the fixture's two exits is
// touched.
struct ExitCase {
    const char* name;
    bool high;
    float height;
};

// Adds the parameter to the pool fixture, so each exit gets a test of its own in a newly built
// scene.
class MovementSwitcherExitTest : public MovementSwitcherTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(MovementSwitcherExitTest, SheLandsAtTheExitsHeightWithTheHudControlsAndItemBack) {
    PoolExit* exit = GetParam().high ? highExit : lowExit;
    // Read before the pick and the water can change it, since the hand has to get back this very
    // layer.
    const int handLayer = player->ModelController->handTrans->layer;
    auto* bottle = bottleObj->GetComponent<BasicPickableItem>();
    Carry(bottle);
    JumpIn();
    game.world.StepSeconds(0.6);
    // The landing is measured from the place of the touch, as she may have drifted since the jump.
    const Vec3 at = playerObj->GetTransform().Position();
    switcher->OnTriggerEnter(*exit->GetComponent<BoxCollider>());

    // Meanwhile: on foot already, the HUD and the controls away.
    EXPECT_EQ(switcher->CurrentMovement(), player->Movement.Get());
    EXPECT_FALSE(swim->Enabled());
    // Walking is already the current movement, so it is these locks that keep the input from
    // disturbing the tween.
    EXPECT_FALSE(player->Movement->CanMove());
    EXPECT_FALSE(player->Movement->CanRotate());
    EXPECT_FALSE(player->Movement->CanJump());
    EXPECT_FALSE(hud->canvasGroup->interactable);
    game.world.StepSeconds(0.3);
    EXPECT_LT(HudAlpha(), 0.5f);
    // The layer does not change back with the movement: halfway through the exit the item is still
    // drawn as in the water.
    EXPECT_EQ(bottleObj->layer, Layer::Default());

    game.world.StepSeconds(0.35);
    // 0.65 s after the touch. For the raised deck she must be 3 m east and 6 m north of the touch
    // at y = 0.4, for the other one 3 m west and 6 m north at y = 0.
    const Vec3 landed = playerObj->GetTransform().Position();
    EXPECT_NEAR(landed.x, at.x + exit->MoveRange.x, 0.01f);
    EXPECT_NEAR(landed.z, at.z + 6, 0.01f);
    EXPECT_NEAR(landed.y, GetParam().height, 0.03f);
    EXPECT_FALSE(switcher->IsGettingOutOfPool());
    EXPECT_TRUE(player->Movement->CanMove());
    EXPECT_TRUE(player->Movement->CanRotate());
    EXPECT_TRUE(player->Movement->CanJump());
    EXPECT_TRUE(hud->canvasGroup->interactable);
    EXPECT_EQ(bottleObj->layer, Layer::FPV());
    EXPECT_EQ(player->ModelController->handTrans->layer, handLayer);
    // The HUD takes input again on landing, but its fade back needs this further time to reach
    // full alpha.
    game.world.StepSeconds(0.3);
    EXPECT_EQ(HudAlpha(), 1);
    EXPECT_NEAR(playerObj->GetTransform().Position().y, GetParam().height, 0.03f);  // standing on the deck
}

// The last argument makes the test's suffix from the case name, which GoogleTest wants unique and
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Exits, MovementSwitcherExitTest,
                         ::testing::Values(ExitCase{"RaisedDeck", true, 0.4f}, ExitCase{"Ground", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementSwitcherTest, AnItemPickedWhileSwimmingIsDrawnWithTheWorld) {
    // The reverse order of the tests above: the switch is over before the pick, so the layer has
    // to be chosen at the pick as well.
    JumpIn();
    auto* bottle = bottleObj->GetComponent<BasicPickableItem>();
    Carry(bottle);
    EXPECT_EQ(bottleObj->layer, Layer::Default());
}

TEST_F(MovementSwitcherTest, TheSwimmerFloatsWithHerHeadOutAndTheStickMovesHerAcross) {
    JumpIn();
    // Long enough for the bobbing to die down. The speed near 0 checked below shows that the
    // distance swum later comes from the stick.
    game.world.StepSeconds(3);
    const Vec3 floating = playerObj->GetTransform().Position();
    EXPECT_GT(floating.y, -1.3f + 0.02f);  // off the pool floor
    EXPECT_GT(player->Movement->CameraTrans()->Position().y, -0.2f);  // the eye over the water
    EXPECT_NEAR(glm::length(swim->rigidBody->Velocity()), 0, 0.1f);

    // Facing north, a full push forward swims her north at the swimming speed, level in the water.
    InputSystem::Get().Scripted().SetValue("Move", Vec2(0, 1));
    game.world.StepSeconds(1);
    // The stick is let go before the checks, but no frame has passed yet, so IsMoving still shows
    // the swimming; it must be off after the next second.
    InputSystem::Get().Scripted().SetValue("Move", Vec2(0));
    const Vec3 swum = playerObj->GetTransform().Position();
    // Over one second the distance in metres equals the speed in m/s; the tolerance leaves room
    // for gathering speed from rest.
    EXPECT_NEAR(swum.z - floating.z, swim->moveSpeed, 0.25f);
    EXPECT_NEAR(swum.x, floating.x, 0.05f);
    EXPECT_NEAR(swum.y, floating.y, 0.1f);
    EXPECT_TRUE(player->Animation->animator->GetBool("IsMoving"));
    game.world.StepSeconds(1);
    EXPECT_FALSE(player->Animation->animator->GetBool("IsMoving"));
}

}  // namespace
