/*
 * Runs two world queries against small scenes built in each test: a random walkable point near a
 * centre, and a cone overlap. The out point starts at 5, 5, 5 so that its reset to zero on failure
 * can be seen.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(UtilsWorldTest, RandomNavPointNeedsTriesAndFindsTheFloor) {
    test::TestWorld world;
    test::Floor(20);
    Vec3 point(5, 5, 5);
    EXPECT_FALSE(Utils::GetRandomPointOnNavMesh({0, 0, 0}, 3, point, 0));
    EXPECT_EQ(point, Vec3(0));
    ASSERT_TRUE(Utils::GetRandomPointOnNavMesh({0, 0, 0}, 3, point, 5));
    EXPECT_LE(std::abs(point.x), 3.01f);
    EXPECT_LE(std::abs(point.z), 3.01f);
    EXPECT_NEAR(point.y, 0, 0.3f);
    // Far above any walkable surface nothing is found.
    EXPECT_FALSE(Utils::GetRandomPointOnNavMesh({0, 50, 0}, 1, point, 3));
}

TEST(UtilsWorldTest, OverlapConeIsThePhysicsQuery) {
    test::TestWorld world;
    test::StaticBox("ahead", {0, 0, 5}, {1, 1, 1});
    test::StaticBox("behind", {0, 0, -5}, {1, 1, 1});
    world.Step();
    // Both boxes are equally far from the origin, so only the direction tells them apart.
    const auto hits = Utils::OverlapCone({0, 0, 0}, {0, 0, 1}, 8, 30, kAllLayers);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().collider->Object().name, "ahead");
}

}  // namespace
