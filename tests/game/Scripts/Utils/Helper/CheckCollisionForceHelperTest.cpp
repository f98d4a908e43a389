/*
 * Checks when a collision is passed on to listeners: the body must be fast enough and the other
 * object on a chosen layer. The first test hands the helper a collision built by hand, which gives
 * exact control of the speed; the second lets the physics produce the contact.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/CheckCollisionForceHelper.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

constexpr int kHitLayer = 7;

struct HitCase {
    float speed;
    int otherLayer;
    bool raises;
};

TEST(CheckCollisionForceHelperTest, RaisesFromExactlyTheMinimumSpeedAndOnlyForItsLayers) {
    // The minimum speed is left at its default, and 0.99 against 1.0 shows that the limit is 1 and
    // is itself included.
    for (const HitCase& c : {HitCase{0.99f, kHitLayer, false}, HitCase{1.0f, kHitLayer, true},
                             HitCase{3.0f, kHitLayer, true}, HitCase{3.0f, kHitLayer + 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.speed << " on layer " << c.otherLayer);
        test::TestWorld world;
        SceneObject* ball = test::DynamicBox("Ball", {0, 5, 0});
        auto* body = ball->GetComponent<RigidBody>();
        // Without gravity the body gains no speed of its own. No step follows SetVelocity either,
        // so the helper sees exactly the speed of the case.
        body->useGravity = false;
        auto* helper = ball->AddComponent<CheckCollisionForceHelper>();
        helper->rb = body;
        helper->collisionLayerMask = 1u << kHitLayer;
        SceneObject* wall = test::StaticBox("Wall", {4, 5, 0}, {1, 4, 4});
        wall->layer = c.otherLayer;
        world.Step();
        body->SetVelocity({c.speed, 0, 0});

        int collided = 0;
        std::vector<Vec3> closest;
        helper->onCollide.AddListener(this, [&](Collision hit) {
            ++collided;
            EXPECT_EQ(hit.object, wall);
        });
        helper->onCollideClosest.AddListener(this, [&](Vec3 p) { closest.push_back(p); });
        Collision hit;
        hit.collider = wall->GetComponent<BoxCollider>();
        hit.object = wall;
        hit.transform = &wall->GetTransform();
        helper->OnCollisionEnter(hit);

        EXPECT_EQ(collided, c.raises ? 1 : 0);
        ASSERT_EQ(closest.size(), c.raises ? 1u : 0u);
        // The wall is 1 wide around x = 4, so its near face is at 3.5, and the closest point lies
        // straight across from the ball at height 5.
        if (c.raises) test::ExpectNear(closest[0], {3.5f, 5, 0}, 1e-3f);
    }
}

// The speed is the body's after the contact was resolved: a box that glances off a wall keeps
// its speed along it.
TEST(CheckCollisionForceHelperTest, ABoxGlancingOffAWallRaisesOnce) {
    test::TestWorld world;
    test::Floor(40);
    SceneObject* ball = test::DynamicBox("Ball", {0, 0.6f, 0}, {0.5f, 0.5f, 0.5f});
    auto* body = ball->GetComponent<RigidBody>();
    auto* helper = ball->AddComponent<CheckCollisionForceHelper>();
    helper->rb = body;
    SceneObject* wall = test::StaticBox("Wall", {4, 1, 0}, {1, 2, 30});
    // Only the wall is put on the layer that the mask lets through.
    wall->layer = kHitLayer;
    helper->collisionLayerMask = 1u << kHitLayer;
    int collided = 0;
    helper->onCollide.AddListener(this, [&](Collision) { ++collided; });
    world.Step();
    // The box has 3.25 m to cover to the wall's face at 6 m/s, so it hits after about 0.54 s,
    // within the 50 frames. The wall stops the x part, and the z part keeps the speed above the
    // minimum.
    body->SetVelocity({6, 0, 6});
    world.Step(50);
    EXPECT_EQ(collided, 1);
}

}  // namespace
