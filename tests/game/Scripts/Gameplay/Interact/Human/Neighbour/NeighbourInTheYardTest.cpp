/*
 * Plays one whole theft on the game's own content, with a scripted player who walks, looks and
 * presses an action. The fixture builds the house, the neighbours, their garden and the player in
 * turn, announces the level, builds the navigation mesh and looks up the rose. The test then steps
 * that world and reads the outcome from the player, her interact data and both neighbours. It
 * tunes nothing on the neighbours, so the chase runs on the values the content gives them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/BasicHatchable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// Searches only the top level of "objects" and returns a copy of the first match. A missing id is
// a non-fatal failure, since a fatal assertion cannot be used in a function that returns a value,
// so the caller goes on with an empty object.
json GameplayNode(const std::string& id) {
    std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/scenes/Gameplay.json");
    const json scene = json::parse(in);
    for (const json& node : scene.at("objects")) {
        if (node.value("id", "") == id) return node;
    }
    ADD_FAILURE() << "the gameplay scene has no " << id;
    return json::object();
}

// The game's house, its neighbours and their garden, and the player from the content: she takes
// the neighbours' rose, is caught, comes back at the respawn point and walks on.
class NeighbourInTheYardTest : public ::testing::Test {
protected:
    NeighbourInTheYardTest() {
        world.Build(json{{"template", "house/House.json"}, {"id", "house"}});
        house = HouseManager::Instance();
        manager = world.Build(GameplayNode("level-npcs"))->GetComponent<LevelNpcManager>();
        world.Build(GameplayNode("neighbour-garden"));
        playerObj = world.Build(json{{"template", "player/Player.json"}, {"position", {8.0, 0.05, 5.0}}});
        player = playerObj->GetComponent<Player>();
        world.Step();
        LevelManager::Instance()->onLevelLoaded.Invoke(&level);
        world.Step();
        engine::NavMesh::Build();
        // In the garden by the fence, whatever spawn the start chose.
        player->SetPositionAndRotation({8.0f, 0.05f, 5.0f}, engine::Quat(1, 0, 0, 0));
        world.Step();
        // Stays null if the garden holds no hatchable; the test asserts on it before use, because
        // a constructor cannot run a fatal assertion.
        rose = engine::FindFirst<BasicHatchable>();
    }

    // Takes two frames: one step sees the action down, the next sees it up, so a later press
    // starts from a released state.
    void Press(const char* action) {
        engine::InputSystem::Get().Scripted().Press(action);
        world.Step();
        engine::InputSystem::Get().Scripted().Release(action);
        world.Step();
    }
    // Walks to `stopAt` from the point over the ground, then looks at it.
    void WalkAndLookAt(const Vec3& at, float stopAt) {
        engine::Transform& body = playerObj->GetTransform();
        for (int frame = 0; frame < 400; ++frame) {
            Vec3 to = at - body.Position();
            // Height is dropped so that a point on the ground can be reached whatever her own
            // height. The distance check comes before normalize, which must not get a zero vector.
            to.y = 0;
            if (glm::length(to) <= stopAt) break;
            // Moves 0.06 units a frame, so 400 frames cover at most 24. With a stop of 0.05, a
            // step from 0.10 away lands at 0.04 and ends the walk. Running out of frames is not
            // reported here.
            body.SetPosition(body.Position() + glm::normalize(to) * (3.0f / 50));
            world.Step();
        }
        Vec3 to = at - body.Position();
        // Yaw 0 looks along +z; a target straight along +x gives 90 degrees.
        body.SetEulerAngles({0, glm::degrees(std::atan2(to.x, to.z)), 0});
        engine::Transform& eye = player->Interact->raycastOrigin->GetTransform();
        to = at - eye.Position();
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        // The direction is measured again from the eye after the body has turned. A target below
        // has a negative y and so a positive pitch: one unit down and one ahead gives 45 degrees.
        eye.SetLocalEulerAngles({glm::degrees(std::atan2(-to.y, flat)), 0, 0});
        world.Step();
    }
    InteractData* Data() const { return player->Interact->interactData; }

    TestWorld world{TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    HouseManager* house = nullptr;
    LevelNpcManager* manager = nullptr;
    engine::SceneObject* playerObj = nullptr;
    Player* player = nullptr;
    BasicHatchable* rose = nullptr;
    LevelConfig level;
};

TEST_F(NeighbourInTheYardTest, TakingTheirRoseGetsThePlayerCaughtAndSentBackToTheGarden) {
    ASSERT_NE(rose, nullptr);
    ASSERT_NE(manager->NeighbourMan(), nullptr);
    ASSERT_NE(manager->NeighbourWoman(), nullptr);
    EXPECT_FALSE(Data()->IsInNeighbourArea());
    // Through the garden gate in the fence and up to their bed.
    WalkAndLookAt({9.4f, 0, 2.5f}, 0.05f);
    // Both gate points share z 2.5, so this leg runs straight along x.
    WalkAndLookAt({11.0f, 0, 2.5f}, 0.05f);
    WalkAndLookAt(rose->GetTransform().Position(), 1.2f);
    EXPECT_TRUE(Data()->IsInNeighbourArea());
    ASSERT_EQ(Data()->FocusingItem(), rose);
    Press("Interact");
    EXPECT_TRUE(manager->NeighbourMan()->IsChasing());
    EXPECT_TRUE(manager->NeighbourWoman()->IsChasing());
    // She stands still; they come and one of them catches her.
    bool caught = false;
    // At most 750 steps, 15 s at 50 steps a second. The loop stops on the first step with a catch,
    // so the wait below counts from that moment.
    for (int i = 0; i < 15 * 50 && !caught; ++i) {
        world.Step();
        caught = Neighbour::IsCatchUnderWay();
    }
    ASSERT_TRUE(caught);
    EXPECT_FALSE(player->Movement->CanMove());
    world.StepSeconds(3.2);
    EXPECT_FALSE(Neighbour::IsCatchUnderWay());
    const Vec3 respawn = house->PlayerRespawnPoint()->GetTransform().Position();
    EXPECT_LT(glm::length(playerObj->GetTransform().Position() - respawn), 0.3f);
    EXPECT_TRUE(player->Movement->CanMove());
    EXPECT_FALSE(Data()->IsInNeighbourArea());
    EXPECT_FALSE(manager->NeighbourMan()->IsChasing());
    EXPECT_FALSE(manager->NeighbourWoman()->IsChasing());
    // And she walks again.
    engine::InputSystem::Get().Scripted().SetValue("Move", engine::Vec2(0, 1));
    world.StepSeconds(1);
    engine::InputSystem::Get().Scripted().SetValue("Move", engine::Vec2(0, 0));
    EXPECT_GT(glm::length(playerObj->GetTransform().Position() - respawn), 1.0f);
}

}  // namespace
}  // namespace test
