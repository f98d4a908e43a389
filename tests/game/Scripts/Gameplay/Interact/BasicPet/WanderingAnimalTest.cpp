/*
 * Runs a WanderingAnimal in a small test world and checks where its model stands and which clip
 * plays while it walks between points and idles. The fixture builds the animal inactive; each test
 * adds its points and then activates the root, which starts the wandering. From there time moves
 * only through the world's steps, and the tests read the current goal, the model's position and
 * the clip on the player's first layer. The cases cover two points, a single one, points too close
 * to count, and none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Scripts/Gameplay/Interact/BasicPet/WanderingAnimal.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// An animal whose model starts at the origin, with a walk and an idle clip; its points are
// added by each test before the animal starts.
class WanderingAnimalTest : public ::testing::Test {
protected:
    // The root stays inactive while it is wired, so the animal cannot start before its model, clip
    // player, clips and points are in place. A point added after activation would miss the first
    // pick.
    WanderingAnimalTest() {
        walk->length = idle->length = 1;
        walk->loop = idle->loop = true;
        root = CreateObject("Hen");
        root->SetActive(false);
        animal = root->AddComponent<WanderingAnimal>();
        SceneObject* body = CreateObject("Model");
        body->GetTransform().SetParent(&root->GetTransform());
        animal->model = body;
        SceneObject* rig = CreateObject("Rig");
        rig->GetTransform().SetParent(&body->GetTransform());
        animal->clipPlayer = rig->AddComponent<ClipPlayer>();
        animal->walkAnim.clip = walk.get();
        animal->idleAnim.clip = idle.get();
        animal->speed = 4;
    }
    SceneObject* Point(Vec3 at) {
        SceneObject* p = CreateObject("Point");
        p->GetTransform().SetPosition(at);
        animal->wanderingPoints.push_back(p);
        return p;
    }
    Vec3 ModelAt() { return animal->model->GetTransform().Position(); }
    // Gives null when the layer has no current state. Otherwise the clip's address is compared
    // with the fixture's walk or idle clip.
    const AnimationClip* Playing() {
        ClipState* s = animal->clipPlayer->Layer(0).CurrentState();
        return s ? s->Clip() : nullptr;
    }

    test::TestWorld world;
    std::unique_ptr<AnimationClip> walk = std::make_unique<AnimationClip>();
    std::unique_ptr<AnimationClip> idle = std::make_unique<AnimationClip>();
    SceneObject* root = nullptr;
    WanderingAnimal* animal = nullptr;
};

// Records every change of goal with its time over 40 s, checks the pose once in each idle, then
// works the idle lengths out of the times between changes.
TEST_F(WanderingAnimalTest, WithTwoPointsItAlternatesWithIdlesOfOneOrTwoSeconds) {
    SceneObject* a = Point({2, 0, 0});
    SceneObject* b = Point({-2, 0, 0});
    root->SetActive(true);
    // Each change of goal comes a walk of 4 m at 4 m/s (1 s) and an idle after the one before.
    std::vector<SceneObject*> goals;
    std::vector<double> at;
    double walkSeconds = 0;
    for (int frame = 0; frame < 50 * 40; ++frame) {
        if (goals.empty() || animal->CurrentWanderingPoint() != goals.back()) {
            goals.push_back(animal->CurrentWanderingPoint());
            at.push_back(Time::GameTime());
            // Measured from where the model stands, because the first walk starts at the origin: 2
            // m take 0.5 s, while later ones of 4 m take 1 s.
            walkSeconds = glm::distance(ModelAt(), goals.back()->GetTransform().Position()) / animal->speed;
            ASSERT_EQ(Playing(), walk.get());
            test::ExpectNear(animal->model->GetTransform().Forward(),
                             glm::normalize(goals.back()->GetTransform().Position() - ModelAt()));
        }
        const double before = Time::GameTime();
        world.Step();
        // Half-way through the shortest idle: standing on the goal and idling.
        const double mid = at.back() + walkSeconds + 0.5;
        // Holds only in the frame whose step crosses the middle, so each goal is checked once.
        if (before < mid && Time::GameTime() >= mid) {
            EXPECT_EQ(Playing(), idle.get());
            test::ExpectNear(ModelAt(), goals.back()->GetTransform().Position());
        }
    }
    // At worst a leg takes 3 s, a 1 s walk and a 2 s idle, so 40 s give at least 13 goals; 12
    // leaves some slack.
    ASSERT_GE(goals.size(), 12u);
    std::set<int> idles;
    for (size_t i = 1; i < goals.size(); ++i) {
        EXPECT_NE(goals[i], goals[i - 1]);
        EXPECT_TRUE(goals[i] == a || goals[i] == b);
        // The first interval is left out, as its walk lasts only 0.5 s and taking off 1.0 would
        // give a wrong idle.
        if (i >= 2) {
            const double idleSeconds = at[i] - at[i - 1] - 1.0;
            // The tolerance is a little over three steps of 0.02 s, since arrival and the next
            // pick are seen only on whole steps.
            EXPECT_TRUE(std::abs(idleSeconds - 1) < 0.07 || std::abs(idleSeconds - 2) < 0.07) << idleSeconds;
            idles.insert(static_cast<int>(std::lround(idleSeconds)));
        }
    }
    EXPECT_EQ(idles, (std::set<int>{1, 2}));  // the seeded draws give both
}

TEST_F(WanderingAnimalTest, WithASinglePointItWalksThereOnceAndThenIdles) {
    Point({1, 0, 0});
    root->SetActive(true);
    world.StepSeconds(1);
    test::ExpectNear(ModelAt(), {1, 0, 0});
    // Ten seconds outlast several idles, so a later pick that moved the animal again would show.
    for (int i = 0; i < 10; ++i) {
        world.StepSeconds(1);
        test::ExpectNear(ModelAt(), {1, 0, 0});
        EXPECT_EQ(Playing(), idle.get());
    }
}

TEST_F(WanderingAnimalTest, WithEveryPointUnderATenthAwayItIdlesAndTriesAgainLater) {
    SceneObject* p = Point({0.05f, 0, 0});
    Point({0, 0, 0.09f});
    root->SetActive(true);  // returns: no endless draw
    // A direct pick finds nothing either, as both points lie under 0.1 m from the model (0.05 and
    // 0.09).
    EXPECT_EQ(animal->PickWanderingPoint(), nullptr);
    EXPECT_EQ(Playing(), idle.get());
    world.StepSeconds(5);
    test::ExpectNear(ModelAt(), {0, 0, 0});
    EXPECT_EQ(animal->CurrentWanderingPoint(), nullptr);
    // The next look comes after an idle of at most 2 s.
    p->GetTransform().SetPosition({3, 0, 0});
    // 105 steps are 2.1 s, just over the longest idle. The loop stops as soon as the goal appears,
    // so the walk below is timed from its start.
    for (int i = 0; i < 105 && animal->CurrentWanderingPoint() != p; ++i) world.Step();
    ASSERT_EQ(animal->CurrentWanderingPoint(), p);
    world.StepSeconds(0.8);  // 3 m at 4 m/s
    test::ExpectNear(ModelAt(), {3, 0, 0});
}

TEST_F(WanderingAnimalTest, WithNoPointsItIdles) {
    root->SetActive(true);
    world.StepSeconds(3);
    test::ExpectNear(ModelAt(), {0, 0, 0});
    EXPECT_EQ(Playing(), idle.get());
}

}  // namespace
