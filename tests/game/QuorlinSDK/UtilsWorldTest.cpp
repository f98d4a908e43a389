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

TEST(UtilsWorldTest, OverlapConeKeepsCollidersInsideTheAngleNearestToTheAxisFirst) {
    test::TestWorld world;
    test::StaticBox("ahead", {0, 0, 5}, {1, 1, 1});
    test::StaticBox("side", {4, 0, 4}, {1, 1, 1});
    test::StaticBox("behind", {0, 0, -5}, {1, 1, 1});
    world.Step();
    auto names = [](const std::vector<Utils::ConeHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->Object().name);
        return out;
    };
    EXPECT_EQ(names(Utils::OverlapCone({0, 0, 0}, {0, 0, 1}, 8, 30, kAllLayers)), std::vector<std::string>{"ahead"});
    EXPECT_EQ(names(Utils::OverlapCone({0, 0, 0}, {0, 0, 1}, 8, 180, kAllLayers)),
              (std::vector<std::string>{"ahead", "side", "behind"}));
    // A collider holding the origin counts as straight ahead.
    test::StaticBox("around", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    world.Step();
    const auto hits = Utils::OverlapCone({0, 0, 0}, {1, 0, 0}, 8, 10, kAllLayers);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().collider->Object().name, "around");
    EXPECT_FLOAT_EQ(hits.front().angle, 0);
}

}  // namespace
