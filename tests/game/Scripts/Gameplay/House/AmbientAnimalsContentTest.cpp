#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Gameplay/Interact/BasicPet/Fish.h"
#include "Scripts/Gameplay/Interact/BasicPet/WanderingAnimal.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/FishTank.h"
#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/runtime/World.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The house as the game places it, alone in a scene.
class AmbientAnimalsContentTest : public ::testing::Test {
protected:
    AmbientAnimalsContentTest() { world.Build(nlohmann::json{{"template", "house/House.json"}, {"id", "house"}}); }

    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
};

TEST_F(AmbientAnimalsContentTest, TheLivingRoomTankKeepsItsFourFishSwimmingInsideIt) {
    const std::vector<FishTank*> tanks = FindAll<FishTank>();
    ASSERT_EQ(tanks.size(), 1u);
    FishTank* tank = tanks[0];
    ASSERT_EQ(tank->fishs.size(), 4u);
    ASSERT_GE(tank->wanderPoints.size(), 5u);
    const Vec3 centre = tank->GetTransform().Position();
    // In the living room (x -1 to 6, z 0.5 to 5).
    EXPECT_GT(centre.x, -1);
    EXPECT_LT(centre.x, 6);
    EXPECT_GT(centre.z, 0.5f);
    EXPECT_LT(centre.z, 5);
    for (const auto& p : tank->wanderPoints) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->connecteds.size(), tank->wanderPoints.size() - 1);
    }
    for (const auto& f : tank->fishs) {
        ASSERT_TRUE(f);
        // The swim plays on a part of the fish, never on what the fish moves.
        EXPECT_EQ(f->GetComponent<Animator>(), nullptr);
        Animator* animator = f->Object().GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(animator->controller, nullptr);
    }
    // A minute of swimming: every fish moves and none leaves the water (the tank is 1 m along
    // its wall, its local x, and 0.4 m deep, the water from 0.73 to 1.16 m up).
    std::vector<Vec3> start;
    for (const auto& f : tank->fishs) start.push_back(f->GetTransform().Position());
    world.Step();
    for (int frame = 0; frame < 50 * 60; ++frame) {
        world.Step();
        for (const auto& f : tank->fishs) {
            const Vec3 local = glm::inverse(tank->GetTransform().Rotation()) * (f->GetTransform().Position() - centre);
            ASSERT_LT(std::abs(local.x), 0.46f);
            ASSERT_LT(std::abs(local.z), 0.16f);
            ASSERT_GT(local.y, 0.76f);
            ASSERT_LT(local.y, 1.16f);
        }
    }
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_GT(glm::distance(tank->fishs[i]->GetTransform().Position(), start[i]), 0.01f);
    }
}

TEST_F(AmbientAnimalsContentTest, TwoGardenAnimalsWalkBetweenPointsWellApartWithTheirClips) {
    const std::vector<WanderingAnimal*> animals = FindAll<WanderingAnimal>();
    ASSERT_EQ(animals.size(), 2u);
    for (WanderingAnimal* a : animals) {
        SCOPED_TRACE(a->Object().name);
        ASSERT_TRUE(a->model);
        ASSERT_TRUE(a->clipPlayer);
        EXPECT_NE(&a->clipPlayer->Object(), a->model.Get()) << "a clip player sets its own object's rest pose";
        ASSERT_TRUE(a->walkAnim.IsValid());
        ASSERT_TRUE(a->idleAnim.IsValid());
        EXPECT_FALSE(a->walkAnim.clip->channels.empty());
        EXPECT_FALSE(a->idleAnim.clip->channels.empty());
        ASSERT_GE(a->wanderingPoints.size(), 3u);
        for (size_t i = 0; i < a->wanderingPoints.size(); ++i) {
            const Vec3 p = a->wanderingPoints[i]->GetTransform().Position();
            EXPECT_GT(p.z, 5) << "north of the house, in the garden";
            EXPECT_LT(p.x, 10) << "west of the neighbours' fence";
            for (size_t k = 0; k < i; ++k) {
                EXPECT_GT(glm::distance(p, a->wanderingPoints[k]->GetTransform().Position()), 1.5f);
            }
        }
    }
    // Half a minute: each walks on to at least two of its points (and never back to where it
    // started: standing still while its clips play).
    std::vector<std::vector<SceneObject*>> reached(animals.size());
    for (int frame = 0; frame < 50 * 30; ++frame) {
        world.Step();

        for (size_t i = 0; i < animals.size(); ++i) {
            SceneObject* p = animals[i]->CurrentWanderingPoint();
            if (p && glm::distance(p->GetTransform().Position(), animals[i]->model->GetTransform().Position()) < 1e-3f &&
                (reached[i].empty() || reached[i].back() != p)) {
                reached[i].push_back(p);
            }
        }
    }
    for (const auto& r : reached) EXPECT_GE(r.size(), 2u);
}

}  // namespace
