/*
 * Drives a capsule mover through a small physics world and checks where it ends up and whether it
 * counts itself grounded. The fixture builds the floor, the wall and the player once per test, and
 * single tests add steps, ramps or a trigger zone in places of their own. Movement goes through
 * Walk, which alternates one Move with one world step. The tests place the player by writing its
 * transform, then mostly walk a few frames with no sideways speed so that it settles before the
 * measured walk.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;
using test::Near;

namespace {

// A floor, a long wall whose face is at z = 3, and a capsule 1.8 m tall standing at the origin.
class CharacterMoverTest : public ::testing::Test {
protected:
    // The centre sits at half the height, 0.9 of 1.8, which puts the capsule's lowest point at the
    // object's own position. That is why a standing player is expected at y = 0, or at the height
    // of whatever it stands on.
    CharacterMoverTest() {
        test::Floor(40);
        test::StaticBox("Wall", {0, 1.5f, 3.5f}, {40, 3, 1});
        player = CreateObject("Player");
        mover = player->AddComponent<CharacterMover>();
        mover->radius = 0.4f;
        mover->height = 1.8f;
        mover->center = {0, 0.9f, 0};
        world.Step();
    }
    // Walks with the given horizontal velocity under gravity for that many frames.
    void Walk(const Vec3& velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The fall is a constant 4.905 m/s and does not build up. At 0.02 s a frame it pushes
            // the capsule down about 0.098 m each time.
            mover->Move((velocity + Vec3(0, -9.81f * 0.5f, 0)) * Time::DeltaTime());
            world.Step();
        }
    }
    Vec3 Position() const { return player->GetTransform().Position(); }

    test::TestWorld world;
    SceneObject* player;
    CharacterMover* mover;
};

TEST_F(CharacterMoverTest, StandsGroundedOnTheFloor) {
    // Twenty frames ask for almost 2 m of fall, far more than the 0.3 m gap, so the floor has to
    // stop it.
    player->GetTransform().SetPosition({0, 0.3f, 0});
    EXPECT_FALSE(mover->IsGrounded());
    Walk({0, 0, 0}, 20);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(Position().y, 0, 0.01f);
}

TEST_F(CharacterMoverTest, WalkingIntoAWallSlidesAlongIt) {
    Walk({2, 0, 2}, 100);  // 2 s diagonally into the wall
    // The face at 3 less the radius gives 2.6. The first check allows a small gap, the second at
    // most 1 mm of sinking in.
    EXPECT_NEAR(Position().z, 3 - 0.4f, 0.05f);
    EXPECT_LT(Position().z, 3 - 0.4f + 1e-3f);
    EXPECT_GT(Position().x, 3.5f);  // kept going sideways
    EXPECT_TRUE(mover->IsGrounded());
    // Velocity tells what the move achieved: 2 m/s was asked for along z, but the wall took it.
    EXPECT_NEAR(mover->Velocity().z, 0, 0.05f);
    EXPECT_GT(mover->Velocity().x, 1);
}

struct StepCase {
    float height;
    bool climbs;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.height << " m"; }

class StepTest : public CharacterMoverTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToItsStepOffsetAndNoHigher) {
    const float h = GetParam().height;
    // Centred at half its height, the box stands on the floor with its top at h. A climber ends
    // near x = 3, while a blocked one stops a radius short of the edge, at 1.6.
    test::StaticBox("Step", {3, h / 2, -5}, {2, h, 4});
    player->GetTransform().SetPosition({0, 0, -5});
    Walk({0, 0, 0}, 2);
    Walk({2, 0, 0}, 75);  // 3 m towards the step, which starts at x = 2
    if (GetParam().climbs) {
        EXPECT_GT(Position().x, 2.5f);
        EXPECT_NEAR(Position().y, h, 0.01f);
        EXPECT_TRUE(mover->IsGrounded());
    } else {
        EXPECT_NEAR(Position().x, 2 - 0.4f, 0.05f);
        EXPECT_NEAR(Position().y, 0, 0.01f);
    }
}

// The step limit is left at the mover's default, which these heights bracket between 0.28 and
// 0.35.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.15f, true}, StepCase{0.28f, true}, StepCase{0.35f, false},
                                           StepCase{0.6f, false}),
                         [](const auto& info) {
                             // Adding 0.5 before the cast rounds to the nearest centimetre, so
                             // 0.28 gives Cm28 even if the float product falls just below 28.
                             return "Cm" + std::to_string(static_cast<int>(info.param.height * 100 + 0.5f));
                         });

TEST_F(CharacterMoverTest, KeepsToTheGroundDownAStepButFallsOffALedge) {
    test::StaticBox("Low", {3, 0.1f, -5}, {4, 0.2f, 4});  // top at 0.2, ending at x = 5
    test::StaticBox("High", {3, 0.5f, -15}, {4, 1, 4});   // top at 1, ending at x = 5
    player->GetTransform().SetPosition({3, 0.2f, -5});
    Walk({0, 0, 0}, 3);
    bool alwaysGrounded = true;
    // Sixty frames of 0.04 m lead from x = 3 to 5.4, past the edge. The 0.2 m drop exceeds one
    // frame's fall, yet no frame may report the mover airborne.
    for (int i = 0; i < 60; ++i) {
        Walk({2, 0, 0}, 1);
        alwaysGrounded &= mover->IsGrounded();
    }
    EXPECT_TRUE(alwaysGrounded);
    EXPECT_NEAR(Position().y, 0, 0.01f);

    player->GetTransform().SetPosition({3, 1, -15});
    Walk({0, 0, 0}, 3);
    int airborne = 0;
    // Falling 1 m at 0.098 m a frame takes about ten frames, so more than three must be airborne
    // before it lands.
    for (int i = 0; i < 100; ++i) {
        Walk({2, 0, 0}, 1);
        airborne += !mover->IsGrounded();
    }
    EXPECT_GT(airborne, 3);
    EXPECT_TRUE(mover->IsGrounded());
    EXPECT_NEAR(Position().y, 0, 0.01f);
}

// A ramp whose top face rises along +x from the floor at (x0, z).
SceneObject* Ramp(const char* name, float x0, float z, float degrees) {
    // Finds the middle of the top face first, then goes down half the thickness along the face's
    // normal to get the box's centre. At 20° the top face ends 3.76 m further along x and 1.37 m
    // up.
    const float a = glm::radians(degrees), length = 4, thickness = 0.2f;
    const Vec3 mid(x0 + length / 2 * std::cos(a), length / 2 * std::sin(a), z);
    const Vec3 up(-std::sin(a), std::cos(a), 0);
    SceneObject* ramp = test::StaticBox(name, mid - up * (thickness / 2), {length, thickness, 3});
    ramp->GetTransform().SetEulerAngles({0, 0, degrees});
    return ramp;
}

TEST_F(CharacterMoverTest, WalksUpAGentleRampButNotASteepOne) {
    Ramp("Gentle", 2, -10, 20);
    Ramp("Steep", 2, 10, 60);

    player->GetTransform().SetPosition({0, 0, -10});
    Walk({0, 0, 0}, 2);
    Walk({2, 0, 0}, 100);
    EXPECT_GT(Position().x, 3.9f);
    EXPECT_GT(Position().y, 0.5f);  // well up the 20° ramp
    EXPECT_TRUE(mover->IsGrounded());

    player->GetTransform().SetPosition({0, 0, 10});
    Walk({0, 0, 0}, 2);
    Walk({2, 0, 0}, 100);
    EXPECT_LT(Position().y, 0.3f);  // at most a step up the 60° one
    EXPECT_LT(Position().x, 2.5f);
}

TEST_F(CharacterMoverTest, TriggersSeeTheCharacterAndCanTellWhoseItIs) {
    class PlayerTag : public Component {};
    player->AddComponent<PlayerTag>();
    SceneObject* zone = test::StaticBox("Zone", {0, 1, -3}, {2, 2, 1});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    struct Watcher : public Component {
        int playerEntries = 0;
        void OnTriggerEnter(Collider& other) override {
            // The collider handed over belongs to the player's object, and the lookup from there
            // finds the tag.
            if (other.Object().GetComponentInParent<PlayerTag>()) ++playerEntries;
        }
    };
    auto* watcher = zone->AddComponent<Watcher>();
    Walk({0, 0, -2}, 100);
    EXPECT_EQ(watcher->playerEntries, 1);
    EXPECT_LT(Position().z, -3.5f);  // walked through it
}

TEST_F(CharacterMoverTest, DisabledMoverNeitherMovesNorBlocks) {
    mover->SetEnabled(false);
    mover->Move({1, 0, 0});
    EXPECT_THAT(Position(), Near(Vec3(0), 1e-6f));
    // The ray ends at z = 0.5, well short of the wall, so the capsule is all it could meet. No
    // step comes between switching the mover and casting, so queries must follow at once.
    EXPECT_FALSE(Physics::Raycast({0, 1, -2}, {0, 0, 1}, 2.5f));
    mover->SetEnabled(true);
    const auto hit = Physics::Raycast({0, 1, -2}, {0, 0, 1}, 2.5f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, mover);
}

}  // namespace
