/*
 * Checks that the controller adds the pending stars to the saved progress, finds the milestone
 * that total falls in and reports an increase when it differs from the one remembered. The
 * configuration is built on the stack and lent to the ConfigManager singleton for the length of
 * the test.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/BabyGrowController.h"
#include "support/TestWorld.h"

namespace {

// Two growth milestones of 5 collectibles each.
TEST(BabyGrowControllerTest, ReportsAnIncreaseOnlyWhenTheCountedProgressReachesANewMilestone) {
    test::TestWorld world;
    world.Scene();
    PushNotificationManager::SetApplicationIsQuitting(true);
    ProgressMilestonesConfig progress;
    progress.milestones = {ProgressMilestoneData{.collectibleAmount = 5},
                           ProgressMilestoneData{.collectibleAmount = 5}};
    GameplayConfig gameplay;
    gameplay.progressConfig = &progress;
    GameConfig game;
    game.gameplayConfig = &gameplay;
    ConfigManager::Instance()->gameCfg = &game;
    // The saved progress stays at 3 throughout; only AboutToAddStar varies.
    GameManager::Instance()->data.user.progressCollectible = 3;

    auto* baby = world.Scene().CreateObject("Baby grow")->AddComponent<BabyGrowController>();
    world.Step();
    EXPECT_EQ(BabyGrowController::Instance(), baby);
    EXPECT_EQ(baby->CurrentMilestone(), &progress.milestones[0]);

    baby->AboutToAddStar = 1;  // 4: still the first
    EXPECT_FALSE(baby->IsBabyLevelIncreased());
    // The check uses up the pending stars, so the next total starts from 3 again, not 4.
    EXPECT_EQ(baby->AboutToAddStar, 0);
    EXPECT_FALSE(baby->ProcessLevelIncrease);

    baby->AboutToAddStar = 2;  // 5: the second
    EXPECT_TRUE(baby->IsBabyLevelIncreased());
    EXPECT_EQ(baby->AboutToAddStar, 0);
    EXPECT_TRUE(baby->ProcessLevelIncrease);
    EXPECT_EQ(baby->CurrentMilestone(), &progress.milestones[1]);

    // The star was never saved: back at 3 the first milestone differs from the remembered one.
    EXPECT_TRUE(baby->IsBabyLevelIncreased());
    EXPECT_EQ(baby->CurrentMilestone(), &progress.milestones[0]);
    // The singleton outlives this test's local configs, so its pointer is cleared before they go.
    ConfigManager::Instance()->gameCfg = nullptr;
}

}  // namespace
