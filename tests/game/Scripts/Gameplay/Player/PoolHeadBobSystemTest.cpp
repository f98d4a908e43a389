/*
 * Drives the pool head bob through a real physics body and watches the local position of the
 * camera holder. Entering the pool first plays a dip along a curve, and the idle bob takes over
 * when the dip ends; leaving stops both. The parameterised test skips the dip, turns the bob on
 * directly and sets the body's speed to see when the camera may move.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Player/PoolHeadBobSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A floating body with no gravity (so its speed is what the test sets) carrying a camera holder
// 1.6 m up. 50 frames a second.
class PoolHeadBobSystemTest : public ::testing::Test {
protected:
    PoolHeadBobSystemTest() {
        SceneObject* swimmer = CreateObject("Swimmer");
        swimmer->AddComponent<SphereCollider>();
        body = swimmer->AddComponent<RigidBody>();
        body->useGravity = false;
        SceneObject* holderObj = CreateObject("Holder", &swimmer->GetTransform());
        holder = &holderObj->GetTransform();
        // The rest position is set before the bob is added, because StartPos() is expected to
        // equal it.
        holder->SetLocalPosition(kRest);
        bob = holderObj->AddComponent<PoolHeadBobSystem>();
        bob->rgBody = body;
        // The curve scales the rest height: 1 at both ends and 0.5 in the middle, so the lowest
        // point is 1.6 * 0.5 = 0.8 m.
        bob->poolEnterHeadBobCurve = Curve({{0, 1}, {0.5f, 0.5f}, {1, 1}});
        world.Step();
    }
    float Offset() const { return glm::length(holder->LocalPosition() - kRest); }

    const Vec3 kRest{0, 1.6f, 0};
    test::TestWorld world;
    RigidBody* body = nullptr;
    Transform* holder = nullptr;
    PoolHeadBobSystem* bob = nullptr;
};

TEST_F(PoolHeadBobSystemTest, TheEntryDipFollowsTheCurveAndThenTheBobStarts) {
    EXPECT_EQ(bob->StartPos(), kRest);
    bob->EnterPool();
    EXPECT_TRUE(bob->IsDipping());
    EXPECT_FALSE(bob->IsUpdating());
    // The middle of the dip is expected at 0.75 s; by 0.75 + 0.8 = 1.55 s it must be over and the
    // bob running.
    world.StepSeconds(0.75);
    EXPECT_NEAR(holder->LocalPosition().y, 1.6f * 0.5f, 0.05f);
    world.StepSeconds(0.8);
    EXPECT_FALSE(bob->IsDipping());
    EXPECT_TRUE(bob->IsUpdating());
    EXPECT_NEAR(holder->LocalPosition().y, 1.6f, 0.01f);
}

TEST_F(PoolHeadBobSystemTest, LeavingStopsTheDipAndTheBob) {
    bob->EnterPool();
    world.StepSeconds(0.5);
    bob->ExitPool();
    EXPECT_FALSE(bob->IsDipping());
    EXPECT_FALSE(bob->IsUpdating());
    // The camera stays where the dip left it: leaving freezes the position and does not send it
    // back to rest.
    const Vec3 at = holder->LocalPosition();
    world.StepSeconds(1);
    EXPECT_EQ(holder->LocalPosition(), at);
}

struct BobCase {
    const char* name;
    float speed;  // horizontal, metres a second
    bool bobs;
};

class PoolHeadBobSpeedTest : public PoolHeadBobSystemTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(PoolHeadBobSpeedTest, TheIdleBobRunsOnlyWhileFloatingStillAndSettlesBack) {
    bob->ToggleUpdating(true);
    body->SetVelocity({GetParam().speed, 0, 0});
    float largest = 0;
    // A hundred frames are 2 s. The largest offset is kept because a bob passes through rest,
    // where a single sample could read zero.
    for (int frame = 0; frame < 100; ++frame) {
        world.Step();
        largest = std::max(largest, Offset());
    }
    if (GetParam().bobs) {
        EXPECT_GT(largest, 1e-5f);
        EXPECT_LT(largest, 0.01f);  // a gentle bob around the rest position
    } else {
        EXPECT_LT(largest, 1e-6f);
    }
    // Pushed away, the camera eases back to rest whenever she swims.
    holder->SetLocalPosition(kRest + Vec3(0, 0.2f, 0));
    body->SetVelocity({1, 0, 0});
    world.StepSeconds(1);
    EXPECT_LT(Offset(), 1e-4f);
}

// The speeds 0.09 and 0.5 lie on either side of the limit below which she counts as floating
// still. The name becomes part of the test's name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Speeds, PoolHeadBobSpeedTest,
                         ::testing::Values(BobCase{"Still", 0, true}, BobCase{"Drifting", 0.09f, true},
                                           BobCase{"Swimming", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
