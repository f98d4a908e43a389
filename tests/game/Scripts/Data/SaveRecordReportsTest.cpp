/*
 * Checks that save values which analytics wants are reported when they are set and when a save is
 * read. Both tests start AnalyticManager in a test world, step three frames until its service is
 * up, then compare the records with the user properties held by the simulated analytics service.
 * One goes through SetLevel and its static relay, the other through Database::FromJson and then
 * the setters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Data/Database.h"
#include "Scripts/Data/GameData.h"
#include "Scripts/Data/UserLevelData.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/TestWorld.h"

namespace {

TEST(SaveRecordReportsTest, AStoredLevelReachesAnalyticsAsTheLevelReachedThroughItsRelay) {
    test::TestWorld world;
    AnalyticManager::Init(nullptr);
    world.Step(3);
    ASSERT_TRUE(AnalyticManager::IsServiceInitialized());
    int heard = -1;
    int key = 0;
    // The address of the local key identifies this listener. The relay is static and outlives the
    // test, so the same key must remove the lambda before the captured variable goes out of scope.
    UserLevelData::onLevelSet.Add(&key, [&](int level) { heard = level; });
    UserLevelData record;
    record.SetLevel(7);
    UserLevelData::onLevelSet.Remove(&key);
    EXPECT_EQ(heard, 7);
    const auto& properties =
        services::ServiceRegistry::Current().Find<services::SimAnalyticsService>()->UserProperties();
    ASSERT_TRUE(properties.count("level_reach"));
    EXPECT_EQ(properties.at("level_reach"), "7");
}

// Reading a save sets both properties through their setters, so what a bad save holds is what
// analytics hears: a negative level or counter is read as its default (with a warning) and
// reported so, and the setters themselves never store or report a negative number.
TEST(SaveRecordReportsTest, ASavedLevelAndLevelPropertiesAreClampedBeforeTheyAreReported) {
    test::TestWorld world;
    AnalyticManager::Init(nullptr);
    world.Step(3);
    ASSERT_TRUE(AnalyticManager::IsServiceInitialized());
    // Held by reference and read again in each case, so it has to show later changes and not a
    // snapshot.
    const auto& properties =
        services::ServiceRegistry::Current().Find<services::SimAnalyticsService>()->UserProperties();
    struct Case {
        int stored;
        int level;
        int levelProperties;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int as a
    // literal.
    for (const Case c : {Case{0, 0, 0}, Case{17, 17, 17}, Case{-1, 0, 1}, Case{-2147483647 - 1, 0, 1},
                         Case{2147483647, 2147483647, 2147483647}}) {
        SCOPED_TRACE(c.stored);
        const std::string n = std::to_string(c.stored);
        GameData data;
        ASSERT_TRUE(Database::FromJson(
            R"({"user":{"LevelProperties":)" + n + R"(},"userLevelData":{"Level":)" + n + "}}", data));
        EXPECT_EQ(data.user.LevelProperties(), c.levelProperties);
        EXPECT_EQ(data.userLevelData.Level(), c.level);
        ASSERT_TRUE(properties.count("level_properties"));
        EXPECT_EQ(properties.at("level_properties"), std::to_string(c.levelProperties));
        ASSERT_TRUE(properties.count("level_reach"));
        EXPECT_EQ(properties.at("level_reach"), std::to_string(c.level));

        // A direct set clamps to zero, not to the default used in reading: -1 read from a save
        // gives LevelProperties 1, while SetLevelProperties(-1) gives 0.
        data.user.SetLevelProperties(c.stored);
        data.userLevelData.SetLevel(c.stored);
        EXPECT_EQ(properties.at("level_properties"), std::to_string(std::max(c.stored, 0)));
        EXPECT_EQ(properties.at("level_reach"), std::to_string(std::max(c.stored, 0)));
    }
}

}  // namespace
