/*
 * Checks when a foot's trigger passes a touch on to a ball as a kick, and which source point and
 * strength the ball is given. The fixture puts a foot and a ball in one world, and the ball stores
 * the kicks that reach it through the handler on its own object. The first two tests set the speed
 * getter and call OnTriggerEnter by hand, without a physics step. The last test lets the player's
 * movement supply the speed and the physics find the contact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Gameplay/Interact/GetKickedHandler.h"
#include "Scripts/Gameplay/Interact/Interfaces/IKickable.h"
#include "Scripts/Gameplay/Player/KickTrigger.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/MovementRig.h"

using engine::Vec3;

namespace {

// A ball that keeps the kicks it gets.
class TestBall : public engine::Component, public IKickable {
public:
    struct Kick {
        Vec3 from;
        float strength;
    };
    std::vector<Kick> kicks;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData*) override {}
    bool CanInteract(InteractData*) override { return false; }
    void Highlight(bool, engine::Outline*& effect) override { effect = nullptr; }
    void GetKickedFrom(const Vec3& sourcePosition, float strength) override {
        kicks.push_back({sourcePosition, strength});
    }
    void GetKickedTo(const Vec3&, float) override {}
    void GetKickedAlong(const Vec3&, float) override {}
};

class KickTriggerTest : public ::testing::Test {
protected:
    KickTriggerTest() {
        foot = engine::CreateObject("Foot");
        foot->GetTransform().SetPosition({1, 0.2f, 2});
        kick = foot->AddComponent<KickTrigger>();
        kick->strength = 7;
        kick->triggerSpeedThreshold = 2;
        ballObject = engine::CreateObject("Ball");
        ballCollider = ballObject->AddComponent<engine::SphereCollider>();
        handler = ballObject->AddComponent<GetKickedHandler>();
        ball = ballObject->AddComponent<TestBall>();
        // This link leads from the touched collider's object to the ball; the second test cuts it.
        handler->Kickable = ball;
    }
    void TouchAt(const Vec3& velocity) {
        // The lambda copies the velocity, so the getter stays valid after the caller's temporary
        // is gone.
        kick->getTriggerVelocityDelegate = [velocity] { return velocity; };
        kick->OnTriggerEnter(*ballCollider);
    }

    test::TestWorld world;
    engine::SceneObject* foot;
    KickTrigger* kick;
    engine::SceneObject* ballObject;
    engine::SphereCollider* ballCollider;
    GetKickedHandler* handler;
    TestBall* ball;
};

TEST_F(KickTriggerTest, AtTheThresholdItKicksBelowItNothingHappens) {
    struct Case {
        Vec3 velocity;
        bool kicks;
    };
    // The threshold is 2: a speed of exactly 2 kicks in any level direction and 1.99 does not.
    // Falling at 9 gives no kick, so height does not count, while {3, 0, 4} has a level speed of
    // 5.
    for (const Case& c : {Case{{2, 0, 0}, true}, Case{{0, 0, -2}, true}, Case{{1.99f, 0, 0}, false},
                          Case{{0, -9, 0}, false}, Case{{3, 0, 4}, true}}) {
        ball->kicks.clear();
        TouchAt(c.velocity);
        ASSERT_EQ(ball->kicks.size(), c.kicks ? 1u : 0u) << c.velocity.x << " " << c.velocity.y << " " << c.velocity.z;
        if (c.kicks) {
            // The kick comes from the foot's position with the trigger's own strength of 7,
            // whatever the speed of the touch was.
            test::ExpectNear(ball->kicks[0].from, {1, 0.2f, 2});
            EXPECT_FLOAT_EQ(ball->kicks[0].strength, 7);
        }
    }
}

TEST_F(KickTriggerTest, WithoutASpeedGetterOrAKickableLinkNothingIsKicked) {
    kick->getTriggerVelocityDelegate = nullptr;
    kick->OnTriggerEnter(*ballCollider);
    // A speed of 5 is well over the threshold of 2, so from here on it is the cut link, and then
    // the absent handler, that stops the kick.
    handler->Kickable = nullptr;
    TouchAt({5, 0, 0});
    engine::DestroyImmediate(handler);
    TouchAt({5, 0, 0});
    EXPECT_TRUE(ball->kicks.empty());
}

TEST_F(KickTriggerTest, WalkingIntoABallKicksItWithTheWalkingSpeed) {
    // Takes the fixture's own trigger away, so a recorded kick has to come from the toe.
    engine::DestroyImmediate(foot);
    test::MovementRig rig(world);
    engine::SceneObject* toe = engine::CreateObject("Toe", &rig.player->GetTransform());
    toe->GetTransform().SetLocalPosition({0, 0.2f, 0.4f});
    auto* trigger = toe->AddComponent<engine::SphereCollider>();
    trigger->radius = 0.3f;
    trigger->isTrigger = true;
    auto* playerKick = toe->AddComponent<KickTrigger>();
    playerKick->triggerSpeedThreshold = 1.5f;  // walking is 2 m/s
    // Must be set before the movement is enabled again, because enabling is what hands the trigger
    // its speed getter.
    rig.movement->kickTrigger = playerKick;
    rig.movement->SetEnabled(false);
    rig.movement->SetEnabled(true);  // installs its speed getter
    ballObject->GetTransform().SetPosition({0, 0.2f, 2});
    ballCollider->radius = 0.2f;
    ballObject->AddComponent<engine::RigidBody>();

    rig.Scripted().SetValue("Move", engine::Vec2(0, 1));
    // The toe's sphere reaches 0.4 + 0.3 = 0.7 m ahead of the player and the ball's near side is
    // at z = 1.8, so they meet with her at about z = 1.1.
    world.StepSeconds(1);
    ASSERT_EQ(ball->kicks.size(), 1u);
    EXPECT_LT(ball->kicks[0].from.z, 2);
}

}  // namespace
