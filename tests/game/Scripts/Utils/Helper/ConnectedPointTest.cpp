/*
 * Checks that a random draw over a point's connections honours the caller's filter, spreads evenly
 * over the points that pass, and reports an empty choice by returning false and nulling the out
 * pointer.
 */
#include <gtest/gtest.h>

#include <map>

#include "Scripts/Utils/Helper/ConnectedPoint.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(ConnectedPointTest, DrawsUniformlyAmongThePassingPointsAndNoneWhenNonePasses) {
    test::TestWorld world;
    auto* hub = CreateObject("Hub")->AddComponent<ConnectedPoint>();
    std::vector<ConnectedPoint*> leaves;
    for (int i = 0; i < 3; ++i) {
        leaves.push_back(CreateObject("Leaf")->AddComponent<ConnectedPoint>());
        hub->connecteds.push_back(leaves.back());
    }
    std::map<ConnectedPoint*, int> drawn;
    for (int i = 0; i < 600; ++i) {
        ConnectedPoint* p = nullptr;
        ASSERT_TRUE(hub->TryGetRandomConnectedPoint(p, [&](const ConnectedPoint& q) { return &q != leaves[1]; }));
        ++drawn[p];
    }
    EXPECT_EQ(drawn.count(leaves[1]), 0u);
    // Two of the three leaves pass, so 600 draws give each about 300; a floor of 240 tolerates
    // chance but still catches a skewed draw.
    EXPECT_GT(drawn[leaves[0]], 240);
    EXPECT_GT(drawn[leaves[2]], 240);

    // Starts non-null, so the null check below proves that the failed call itself clears it.
    ConnectedPoint* none = leaves[0];
    EXPECT_FALSE(hub->TryGetRandomConnectedPoint(none, [](const ConnectedPoint&) { return false; }));
    EXPECT_EQ(none, nullptr);
    EXPECT_FALSE(leaves[0]->TryGetRandomConnectedPoint(none));  // a point leading nowhere
}

}  // namespace
