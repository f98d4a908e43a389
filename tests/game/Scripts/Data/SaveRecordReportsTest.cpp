#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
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

}  // namespace
