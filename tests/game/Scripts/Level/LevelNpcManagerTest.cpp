/*
 * Checks that the level characters are created once, on the first load that brings a level. The
 * fixture gives the manager four templates and four spawn points and steps one frame so that it
 * listens to LevelManager; the tests then raise onLevelLoaded by hand instead of loading real
 * levels. They look at the manager's getters for who was created and where, and count the live
 * components to catch duplicates.
 */
#include "Scripts/Level/LevelNpcManager.h"

#include <gtest/gtest.h>

#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "engine/runtime/World.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// The manager with four character templates (inactive prototypes) and their spawn points.
class LevelNpcManagerTest : public ::testing::Test {
protected:
    LevelNpcManagerTest() {
        engine::SceneObject* obj = engine::CreateObject("Level NPCs");
        manager = obj->AddComponent<LevelNpcManager>();
        manager->fatherTemplate = Prototype("Father", "Father")->GetComponent<Father>();
        manager->sisterTemplate = Prototype("Sister", "Sister")->GetComponent<Sister>();
        // Man and woman share one component type, so only the template and the spawn tell them
        // apart, and a count of Neighbour covers both.
        manager->neighbourTemplate = Prototype("Neighbour", "Neighbour")->GetComponent<Neighbour>();
        manager->neighbourWomanTemplate = Prototype("Neighbour Woman", "Neighbour")->GetComponent<Neighbour>();
        manager->fatherSpawn = Spawn({-3, 0, 3}, 90);
        manager->sisterSpawn = Spawn({3, 0, 3}, 180);
        manager->neighbourSpawn = Spawn({-3, 0, -3}, 0);
        manager->neighbourWomanSpawn = Spawn({3, 0, -3}, 270);
        house.world.Step();  // the manager starts and listens to the level loads
    }
    // The holder is made on first use and shared by all four. Since only the holder is inactive, a
    // character created outside it is active in the hierarchy without being switched on.
    engine::SceneObject* Prototype(const std::string& name, const std::string& type) {
        // Like a template's prototype: under an inactive holder, itself active.
        if (!prototypes) {
            prototypes = engine::CreateObject("Prototypes");
            prototypes->SetActive(false);
        }
        engine::SceneObject* obj = house.Character(name, {0, 0, 0}, json{{"type", type}});
        obj->GetTransform().SetParent(&prototypes->GetTransform(), false);
        return obj;
    }
    static engine::SceneObject* Spawn(const Vec3& at, float yaw) {
        engine::SceneObject* obj = engine::CreateObject("Spawn");
        obj->GetTransform().SetPosition(at);
        obj->GetTransform().SetEulerAngles({0, yaw, 0});
        return obj;
    }
    // The tests rely on the search passing over the prototypes under the inactive holder: the
    // count of Father is 0 before the first level although its prototype exists.
    template <class T>
    static size_t Count() {
        return engine::FindAll<T>().size();
    }

    NpcWorld house;
    engine::SceneObject* prototypes = nullptr;
    LevelNpcManager* manager = nullptr;
    LevelConfig level;
};

TEST_F(LevelNpcManagerTest, TheFirstLevelCreatesTheFourAtTheirSpawnsAndLaterLevelsNoMore) {
    EXPECT_EQ(LevelNpcManager::Instance(), manager);
    LevelManager::Instance()->onLevelLoaded.Invoke(&level);
    ASSERT_NE(manager->GetFather(), nullptr);
    ASSERT_NE(manager->GetSister(), nullptr);
    ASSERT_NE(manager->NeighbourMan(), nullptr);
    ASSERT_NE(manager->NeighbourWoman(), nullptr);
    EXPECT_NE(manager->NeighbourMan(), manager->NeighbourWoman());
    ExpectNear(manager->GetFather()->GetTransform().Position(), {-3, 0, 3});
    EXPECT_NEAR(manager->GetFather()->GetTransform().EulerAngles().y, 90, 1e-3f);
    ExpectNear(manager->NeighbourWoman()->GetTransform().Position(), {3, 0, -3});
    EXPECT_TRUE(manager->GetFather()->Object().ActiveInHierarchy());
    Father* first = manager->GetFather();

    LevelConfig next;
    LevelManager::Instance()->onLevelLoaded.Invoke(&next);
    // The same pointer shows that the first father was kept. The counts below would also reveal an
    // extra set of characters that the getters do not return.
    EXPECT_EQ(manager->GetFather(), first);
    EXPECT_EQ(Count<Father>(), 1u);
    EXPECT_EQ(Count<Neighbour>(), 2u);
    EXPECT_EQ(Count<Sister>(), 1u);
}

// A null level must not use up the one-time creation. Init() is called directly here, and the
// level load that follows still has to create the characters.
TEST_F(LevelNpcManagerTest, ALoadWithoutALevelCreatesNoneAndLeavesTheFirstLevelToDoIt) {
    manager->Init(nullptr);
    EXPECT_EQ(manager->GetFather(), nullptr);
    EXPECT_EQ(Count<Father>(), 0u);
    LevelManager::Instance()->onLevelLoaded.Invoke(&level);
    EXPECT_NE(manager->GetFather(), nullptr);
    EXPECT_EQ(Count<Father>(), 1u);
}

}  // namespace
}  // namespace test
