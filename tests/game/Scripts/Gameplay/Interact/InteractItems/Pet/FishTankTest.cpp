/*
 * Checks how a tank shares its wander points among its fish. Each test fills the still inactive
 * tank with fish and points, activates it, steps the world, and then compares the tank's
 * fish-to-point map with where the fish really are. The cases run from more points than fish,
 * where swimming goes on without two fish claiming one point, down to too few points, where fish
 * stay unplaced or at rest.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "Scripts/Gameplay/Interact/BasicPet/Fish.h"
#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/FishTank.h"
#include "engine/runtime/World.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A tank, inactive until the test has given it its fish and points (every point leads to
// every other).
class FishTankTest : public ::testing::Test {
protected:
    FishTankTest() {
        root = CreateObject("Tank");
        root->SetActive(false);
        tank = root->AddComponent<FishTank>();
        // Short cooldowns let each fish change points often enough for the long test, which wants
        // a count of five within 3000 frames.
        tank->wanderCooldownMin = 1;
        tank->wanderCooldownMax = 2;
    }
    void AddFish(int count) {
        for (int i = 0; i < count; ++i) {
            auto* f = CreateObject("Fish")->AddComponent<Fish>();
            // No point has a negative coordinate, so a fish still at this spot was never placed by
            // the tank.
            f->GetTransform().SetPosition({-5, -5, -5});
            fish.push_back(f);
            tank->fishs.push_back(f);
        }
    }
    void AddPoints(int count) {
        for (int i = 0; i < count; ++i) {
            auto* p = CreateObject("Point")->AddComponent<ConnectedPoint>();
            // The x step of 0.3 keeps the points apart: the first three are (0, 0, 0), (0.3, 0.1,
            // 0.2) and (0.6, 0, 0.4).
            p->GetTransform().SetPosition({0.3f * i, 0.1f * (i % 2), 0.2f * (i % 3)});
            points.push_back(p);
            tank->wanderPoints.push_back(p);
        }
        for (ConnectedPoint* p : points) {
            // All links are rebuilt, so a second call would neither duplicate old links nor leave
            // earlier points unaware of the new ones.
            p->connecteds.clear();
            for (ConnectedPoint* q : points) {
                if (q != p) p->connecteds.push_back(q);
            }
        }
    }
    // Within `within` of one of the points (a fish stops within its stop distance).
    bool AtAPoint(const Fish* f, float within = 1e-5f) {
        for (const ConnectedPoint* p : points) {
            if (glm::distance(f->GetTransform().Position(), p->Position()) <= within) return true;
        }
        return false;
    }

    test::TestWorld world;
    SceneObject* root = nullptr;
    FishTank* tank = nullptr;
    std::vector<Fish*> fish;
    std::vector<ConnectedPoint*> points;
};

TEST_F(FishTankTest, EachFishStartsOnAPointOfItsOwn) {
    AddFish(3);
    AddPoints(4);
    root->SetActive(true);
    world.Step();
    std::set<const ConnectedPoint*> used;
    ASSERT_EQ(tank->FishLastPointMap().size(), 3u);
    for (const auto& [f, data] : tank->FishLastPointMap()) used.insert(data.lastPoint.Get());
    EXPECT_EQ(used.size(), 3u);
    // A fish may already have set off in the first step, so being under way counts as well.
    for (const Fish* f : fish) EXPECT_TRUE(AtAPoint(f) || f->IsMoving());
}

TEST_F(FishTankTest, FishBeyondThePointsAreNotPlacedAndNeverWander) {
    AddFish(3);
    AddPoints(2);
    root->SetActive(true);
    world.StepSeconds(10);
    EXPECT_EQ(tank->FishLastPointMap().size(), 2u);
    EXPECT_EQ(fish[2]->GetTransform().Position(), Vec3(-5, -5, -5));
    EXPECT_FALSE(fish[2]->IsMoving());
}

TEST_F(FishTankTest, WithFewerThanTwoPointsNoFishMoves) {
    AddFish(2);
    AddPoints(1);
    root->SetActive(true);
    world.Step();
    // Read after the first step, since that is when the fish has been put on its point.
    const Vec3 at = fish[0]->GetTransform().Position();
    for (int i = 0; i < 500; ++i) {
        world.Step();
        ASSERT_FALSE(fish[0]->IsMoving());
    }
    EXPECT_EQ(fish[0]->GetTransform().Position(), at);
    EXPECT_EQ(at, points[0]->Position());
}

TEST_F(FishTankTest, RestingFishSwimOnToPointsNoOtherFishHolds) {
    AddFish(3);
    AddPoints(5);
    root->SetActive(true);
    world.Step();
    std::map<const Fish*, int> swims;
    std::map<const Fish*, const ConnectedPoint*> lastGoal;
    for (int frame = 0; frame < 50 * 60; ++frame) {
        std::set<const ConnectedPoint*> held;
        for (const auto& [f, data] : tank->FishLastPointMap()) {
            // Each point is held by one fish at most, resting there or heading for it, and the
            // tank counts it as taken.
            EXPECT_TRUE(held.insert(data.lastPoint.Get()).second);
            EXPECT_TRUE(tank->IsTargeted(data.lastPoint.Get()));
            // The goal starts as null, so the starting point counts as one swim; a count of five
            // means at least four changes of point.
            if (lastGoal[f.Get()] != data.lastPoint.Get()) {
                ++swims[f.Get()];
                lastGoal[f.Get()] = data.lastPoint.Get();
            }
        }
        world.Step();
    }
    for (const Fish* f : fish) {
        EXPECT_GE(swims[f], 5) << "a fish that stopped wandering";
        EXPECT_TRUE(AtAPoint(f, f->stopDistance) || f->IsMoving());
    }
}

}  // namespace
