#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/PickItemListener.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTouchPad.h"
#include "support/GameUi.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The game's own player and bottle from the content, on a floor, driven by the game's inputs.
class PlayerPlayTest : public ::testing::Test {
protected:
    PlayerPlayTest() {
        world.Build(std::string(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})"));
        playerObj = world.Build(std::string(R"({"template": "player/Player.json"})"));
        bottleObj = world.Build(std::string(R"({"template": "items/Bottle.json", "position": [0.3, 0.15, 4]})"));
        player = playerObj->GetComponent<Player>();
        bottle = bottleObj->GetComponent<BasicPickableItem>();
        data = player->Interact->interactData;
        // The bottle's pick finishes its quest step, as the level's pick listeners do.
        SceneObject* listenerObj = CreateObject("Bottle pick step");
        listenerObj->SetActive(false);
        auto* listener = listenerObj->AddComponent<PickItemListener>();
        listener->pickableItemConfig = bottle->ItemConfig;
        listener->onPicked.AddListener(this, [this] { pickStep.Done(); });
        listenerObj->SetActive(true);
        world.Step(5);
    }

    void Press(const char* action) {
        InputSystem::Get().Scripted().Press(action);
        world.Step();
        InputSystem::Get().Scripted().Release(action);
        world.Step();
    }
    // Walks towards the point until it is `stopAt` away on the ground, then looks at it.
    void WalkAndLookAt(const Vec3& at, float stopAt) {
        Transform& body = playerObj->GetTransform();
        for (int frame = 0; frame < 500; ++frame) {
            Vec3 to = at - body.Position();
            to.y = 0;
            if (glm::length(to) <= stopAt) break;
            body.SetPosition(body.Position() + glm::normalize(to) * (3.0f / 50));
            world.Step();
        }
        Vec3 to = at - body.Position();
        body.SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
        Transform& eye = player->Interact->raycastOrigin->GetTransform();
        to = at - eye.Position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        eye.SetLocalEulerAngles({glm::degrees(std::atan2(-to.y, flat)), 0, 0});
        world.Step();
    }

    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    QuestStepConfig pickStep;
    SceneObject* playerObj = nullptr;
    SceneObject* bottleObj = nullptr;
    Player* player = nullptr;
    BasicPickableItem* bottle = nullptr;
    InteractData* data = nullptr;
};

TEST_F(PlayerPlayTest, ThePlayerWalksToTheBottlePicksItUpFinishingItsStepAndThrowsIt) {
    ASSERT_NE(data, nullptr);
    world.Step(20);  // the bottle settles on the floor
    const Vec3 bottleAt = bottleObj->GetTransform().Position();
    WalkAndLookAt(bottleAt, 1.0f);
    ASSERT_EQ(data->FocusingItem(), bottle);
    EXPECT_EQ(data->HighlightType(), HighlightInteract::Default);

    Press("Interact");
    EXPECT_EQ(data->CarryingItem(), bottle);
    EXPECT_FALSE(bottle->IsInHand());  // the pick gesture's event puts it into the hand
    world.Step(30);
    EXPECT_TRUE(bottle->IsInHand());
    EXPECT_EQ(bottleObj->GetTransform().Parent(), player->Interact->GetCarryItemContainer(CarryType::RightHandLoose));
    EXPECT_TRUE(pickStep.IsDone());

    Press("Throw");
    EXPECT_TRUE(bottle->IsInHand());  // the throw gesture's event lets it go
    world.Step(25);
    EXPECT_FALSE(bottle->IsInHand());
    EXPECT_EQ(data->CarryingItem(), nullptr);
    EXPECT_EQ(bottleObj->GetTransform().Parent(), nullptr);
    const Vec3 thrownFrom = bottleObj->GetTransform().Position();
    world.Step(10);
    const Vec3 flown = bottleObj->GetTransform().Position() - thrownFrom;
    const Vec3 facing = playerObj->GetTransform().Forward();
    EXPECT_GT(glm::dot(flown, facing), 0.3f);
}

// The game's HUD over the player, as a touch screen plays: the crosshair lies on the look pad,
// which turns the view by drags and lets a tap through to the object under the finger.
class PlayerTapPlayTest : public ::testing::Test {
protected:
    PlayerTapPlayTest() {
        engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        GameManager::Instance()->data.user.controlTutFinished = true;
        hud = PlayScreen::Show();
        game.world.Build(std::string(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})"));
        player = game.world.Build(std::string(R"({"template": "player/Player.json"})"))->GetComponent<Player>();
        // The toy car of the living room, as the gameplay scene has it.
        car = game.world
                  .Build(std::string(R"({"id": "toy-car", "name": "Toy car", "layer": "Interactable",
            "position": [0, 0.1, 1.2], "components": [
              {"type": "BoxCollider", "size": [0.25, 0.12, 0.14]}, {"type": "RigidBody", "mass": 0.3},
              {"type": "PhysicAgent"}, {"type": "Outline", "enabled": false},
              {"type": "BasicPickableItem", "ItemConfig": {"$asset": "config/items.json#toy_car"},
               "highlight": {"$ref": "toy-car/Outline"}, "carryType": "RightHandLoose"}]})"))
                  ->GetComponent<BasicPickableItem>();
        game.world.Step(20);  // the car settles on the floor
    }

    test::GameUi game;
    PlayScreen* hud = nullptr;
    Player* player = nullptr;
    BasicPickableItem* car = nullptr;
};

TEST_F(PlayerTapPlayTest, AScriptedTapOnTheFocusedToyCarPicksItUp) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(car, nullptr);
    InteractData* data = player->Interact->interactData;
    // She looks down at the car on the floor ahead.
    Transform& eye = player->Interact->raycastOrigin->GetTransform();
    const Vec3 to = car->GetTransform().Position() - eye.Position();
    eye.SetLocalEulerAngles({glm::degrees(std::atan2(-to.y, to.z)), 0, 0});
    game.world.Step(3);
    ASSERT_EQ(data->FocusingItem(), car);

    Camera* camera = player->Interact->cam.Get();
    ASSERT_NE(camera, nullptr) << "the hands have no camera to cast taps from";
    const Vec3 p = camera->WorldToScreenPoint(car->GetTransform().Position());
    const Vec2 at(p.x, p.y);
    // The finger comes down on the look pad.
    ASSERT_EQ(EventSystem::Get().Raycast(at), &hud->touchPad->Object());
    InputSystem::Get().Scripted().Tap(at);
    game.world.Step(40);  // the tap, then the pick gesture
    EXPECT_EQ(data->CarryingItem(), car);
    EXPECT_TRUE(car->IsInHand());
}

}  // namespace
