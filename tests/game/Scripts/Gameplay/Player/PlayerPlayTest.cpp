#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/PickItemListener.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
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

}  // namespace
