/*
 * Asks the navigation mesh for random points near a centre, checking that they lie on the floor
 * within reach and that a seeded generator makes them repeatable.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(NavMeshRandomPointTest, FindsTheFloorWithinTheRadiusAndNothingFarAboveIt) {
    test::TestWorld world;
    test::Floor(20);
    EXPECT_FALSE(NavMesh::RandomPointAround({0, 0, 0}, 3, 0));
    for (int i = 0; i < 20; ++i) {
        const auto point = NavMesh::RandomPointAround({1, 0, -2}, 3, 5);
        ASSERT_TRUE(point);
        // The bound is tested per axis, with a little slack for rounding.
        EXPECT_LE(std::abs(point->x - 1), 3.01f);
        EXPECT_LE(std::abs(point->z + 2), 3.01f);
        EXPECT_NEAR(point->y, 0, 0.3f);
    }
    EXPECT_FALSE(NavMesh::RandomPointAround({0, 50, 0}, 1, 3));
    // A wider sample reaches down to the floor.
    EXPECT_TRUE(NavMesh::RandomPointAround({0, 5, 0}, 1, 3, 6));
}

TEST(NavMeshRandomPointTest, TheSameSeedGivesTheSamePoint) {
    test::TestWorld world;
    test::Floor(20);
    // Two generators with one seed are needed: a shared one would already have advanced by the
    // second call.
    Random a(7), b(7);
    const auto first = NavMesh::RandomPointAround({0, 0, 0}, 5, 3, 2, &a);
    const auto second = NavMesh::RandomPointAround({0, 0, 0}, 5, 3, 2, &b);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
}

}  // namespace
