/*
 * Checks that the cone query filters colliders by range and by angle from its axis, and orders
 * them by that angle.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Keeps the order of the hits, so comparing the result also checks the sorting.
std::vector<std::string> Names(const std::vector<ConeHit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.collider->Object().name);
    return out;
}

TEST(OverlapConeTest, KeepsCollidersInsideTheAngleNearestToTheAxisFirst) {
    test::TestWorld world;
    test::StaticBox("ahead", {0, 0, 5}, {1, 1, 1});
    test::StaticBox("side", {4, 0, 4}, {1, 1, 1});
    test::StaticBox("behind", {0, 0, -5}, {1, 1, 1});
    test::StaticBox("far", {0, 0, 20}, {1, 1, 1});
    world.Step();
    EXPECT_EQ(Names(Physics::OverlapCone({0, 0, 0}, {0, 0, 1}, 8, 30)), std::vector<std::string>{"ahead"});
    // The limit is measured from the axis, so 180 takes in even what lies directly behind. "side"
    // is 45° off and "behind" 180°, and "side" comes first although it is farther away; "far" is
    // beyond the range of 8.
    EXPECT_EQ(Names(Physics::OverlapCone({0, 0, 0}, {0, 0, 1}, 8, 180)),
              (std::vector<std::string>{"ahead", "side", "behind"}));
    // The direction need not be of unit length.
    EXPECT_EQ(Names(Physics::OverlapCone({0, 0, 0}, {0, 0, 7}, 8, 30)), std::vector<std::string>{"ahead"});
}

TEST(OverlapConeTest, AColliderHoldingTheOriginIsStraightAhead) {
    test::TestWorld world;
    test::StaticBox("around", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    test::StaticBox("ahead", {0, 0, 5}, {1, 1, 1});
    world.Step();
    const auto hits = Physics::OverlapCone({0, 0, 0}, {1, 0, 0}, 8, 10);
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().collider->Object().name, "around");
    EXPECT_FLOAT_EQ(hits.front().angle, 0);
}

}  // namespace
