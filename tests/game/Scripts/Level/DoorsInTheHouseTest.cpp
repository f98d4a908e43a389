#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkingController.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/TwoWayDoor.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Level/LevelNpcManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

json GameplayNode(const std::string& id) {
    std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/scenes/Gameplay.json");
    const json scene = json::parse(in);
    for (const json& node : scene.at("objects")) {
        if (node.value("id", "") == id) return node;
    }
    ADD_FAILURE() << "the gameplay scene has no " << id;
    return json::object();
}

TwoWayDoor* DoorNamed(engine::SceneObject& root, const std::string& name) {
    for (TwoWayDoor* d : root.GetComponentsInChildren<TwoWayDoor>()) {
        if (d->Object().name == name) return d;
    }
    return nullptr;
}

// The game's house with its doors and the first level's characters, on the house's nav mesh.
TEST(DoorsInTheHouseTest, TheFatherWalksToHisDeskThroughTheShutBedroomDoorWhichOpensInFrontOfHim) {
    TestWorld world{TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR, .frameSeconds = 0.02f}};
    engine::SceneObject* houseObject = world.Build(json{{"template", "house/House.json"}, {"id", "house"}});
    HouseManager* house = HouseManager::Instance();
    auto* manager = world.Build(GameplayNode("level-npcs"))->GetComponent<LevelNpcManager>();
    world.Step();
    LevelConfig level;
    LevelManager::Instance()->onLevelLoaded.Invoke(&level);
    world.Step();
    ASSERT_TRUE(house && manager);
    Father* father = manager->GetFather();
    ASSERT_NE(father, nullptr);
    TwoWayDoor* door = DoorNamed(*houseObject, "Door bedroom");
    ASSERT_NE(door, nullptr);
    ASSERT_FALSE(door->IsOpen);
    // He starts north of the corridor's south wall; his desk is in the bedroom beyond the door.
    ASSERT_GT(father->GetTransform().Position().z, -1.0f);
    ASSERT_LT(house->FatherWorkingPoint->GetTransform().Position().z, -1.0f);

    father->GetComponent<FatherWorkingController>()->OnStartAction();
    bool openedAhead = false;
    float crossedAt = 0;
    for (int i = 0; i < 60 * 50 && father->CurrentBehaviorAction() != FatherAction::Working; ++i) {
        world.Step();
        const Vec3 at = father->GetTransform().Position();
        // Opened while he was still on the corridor's side, swinging away from him into the room.
        if (door->IsOpen && !openedAhead) {
            openedAhead = at.z > -1.0f;
            crossedAt = at.z;
        }
    }
    EXPECT_TRUE(openedAhead) << "opened with him at z " << crossedAt;
    EXPECT_EQ(father->CurrentBehaviorAction(), FatherAction::Working);
    EXPECT_TRUE(door->IsOpen);
    // Away from him: its leaf lies in the bedroom, south of the wall.
    const engine::Transform& pivot = door->pivot->GetTransform();
    EXPECT_LT((pivot.Rotation() * Vec3(1, 0, 0)).z, -0.9f);
}

}  // namespace
}  // namespace test
