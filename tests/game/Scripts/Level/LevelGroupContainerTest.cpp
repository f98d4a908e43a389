/*
 * Checks how two remote config values pick a level group. The onboarding index picks the list,
 * Android for 0 and iOS for the other tested values 1 and 5; the group index picks the entry and
 * falls back to the first when it is out of range. The fixture writes these static values before
 * each lookup and resets them in its destructor, so they do not carry over into a later test.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Level/LevelGroupContainer.h"
#include "engine/core/Log.h"

namespace {

class LevelGroupContainerTest : public ::testing::Test {
protected:
    LevelGroupContainerTest() {
        container.androidLevelGroups = {&android[0], &android[1], &android[2]};
        container.iosLevelGroups = {&ios[0], &ios[1], &ios[2]};
    }
    ~LevelGroupContainerTest() override { RemoteConfigManager::ResetStatics(); }

    LevelConfigGroup* Pick(int onboarding, int groupIndex) {
        RemoteConfigManager::onboardingIndex = onboarding;
        RemoteConfigManager::levelGroupIndexAndroid = groupIndex;
        return container.GetLevelConfigGroup();
    }

    LevelConfigGroup android[3];
    LevelConfigGroup ios[3];
    LevelGroupContainer container;
    engine::LogCapture log;
};

TEST_F(LevelGroupContainerTest, TheRemoteKeysChooseTheListAndTheGroup) {
    struct Case {
        int onboarding;
        int group;
        LevelConfigGroup* expected;
    };
    const Case cases[] = {
        {0, 0, &android[0]}, {0, 2, &android[2]}, {1, 1, &ios[1]},  {5, 2, &ios[2]},
        {0, 3, &android[0]}, {0, 7, &android[0]}, {1, -1, &ios[0]}, {0, -2147483647 - 1, &android[0]},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Pick(c.onboarding, c.group), c.expected) << c.onboarding << " " << c.group;
    }
    // Drops the lines logged by the table above, so the match can come only from the lookup with
    // index 9, which must log the index it fell back to.
    log.Clear();
    Pick(0, 9);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Level Index 0"));
}

TEST_F(LevelGroupContainerTest, ARemoteIndexPastAShorterListPlaysItsFirstGroupAndAnEmptyListNone) {
    container.iosLevelGroups = {&ios[0], &ios[1]};
    EXPECT_EQ(Pick(1, 2), &ios[0]);
    EXPECT_EQ(Pick(1, 1), &ios[1]);
    container.androidLevelGroups.clear();
    EXPECT_EQ(Pick(0, 0), nullptr);
    EXPECT_EQ(Pick(0, 2), nullptr);
}

}  // namespace
