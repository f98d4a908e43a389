/*
 * Checks how reward configs turn the player's progress into milestones, claims and payouts. The
 * configs read and write the user data held by the GameManager singleton, so a test sets that data
 * through User(), calls a config built in memory, and looks at the return value or at the changed
 * user data. The fixture's two milestone lists are cumulative: each entry costs its own amount on
 * top of those before it.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/Config/DailyRewardGroupConfig.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Rewards/RewardConfigs.h"
#include "support/TestWorld.h"

namespace {

class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        world.Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);
        for (int i = 0; i < 3; ++i) {
            stars[i].index = i;
            // The costs are 10, 20 and 30, so the milestones are passed at totals of 10, 30 and
            // 60.
            stars[i].starRequired = 10 * (i + 1);
            levelProgress.milestones.push_back(&stars[i]);
        }
        // Two steps of 5 are passed at totals of 5 and 10.
        collectibles.milestones = {ProgressMilestoneData{.collectibleAmount = 5}, ProgressMilestoneData{.collectibleAmount = 5}};
    }
    // Returned by reference, so what a test writes here is what the configs read.
    GameData::UserData& User() { return GameManager::Instance()->data.user; }

    test::TestWorld world;
    LevelProgressMilestoneConfig stars[3];
    LevelProgressGroupConfig levelProgress;
    ProgressMilestonesConfig collectibles;
};

TEST_F(RewardsTest, TheStarWalkGivesTheMilestoneAndTheStarsIntoIt) {
    struct Case {
        int star;
        int milestone;  // -1: all passed
        int into;
    };
    // Totals walk through the costs in turn: 25 stars pay 10 for the first milestone and leave 15
    // towards the second, while 59 pay 30 for two and leave 29 of the last 30. At 60 nothing is
    // left to reach, so the result is null with zero stars into it.
    for (const Case c : {Case{0, 0, 0}, Case{9, 0, 9}, Case{10, 1, 0}, Case{25, 1, 15}, Case{59, 2, 29}, Case{60, -1, 0},
                         Case{200, -1, 0}}) {
        User().star = c.star;
        // An impossible start value shows up a walk that returns without writing its out
        // parameter.
        int into = -7;
        const LevelProgressMilestoneConfig* m = levelProgress.GetCurrentMilestone(into);
        EXPECT_EQ(m, c.milestone < 0 ? nullptr : &stars[c.milestone]) << c.star;
        EXPECT_EQ(into, c.into) << c.star;
    }
    // The total includes the milestone itself: 10 for the first plus 20 for the second.
    EXPECT_EQ(levelProgress.GetTotalStarRequiredForMilestone(&stars[1]), 30);
    EXPECT_EQ(levelProgress.GetTotalStarRequiredForMilestone(nullptr), 0);
}

TEST_F(RewardsTest, AMilestoneCanBeClaimedWhenOneBeforeTheCurrentIsUnclaimed) {
    User().claimedRewardLevelProgress = {0};
    struct Case {
        int star;
        bool can;
    };
    // Milestone 0 is already claimed. At 25 stars the current one is 1 and nothing unclaimed lies
    // before it; at 35 the current one is 2, which leaves 1 open to claim. At 80 both 1 and 2 are
    // open.
    for (const Case c : {Case{5, false}, Case{25, false}, Case{35, true}, Case{80, true}}) {
        User().star = c.star;
        EXPECT_EQ(levelProgress.CheckAnyMilestoneCanClaim(), c.can) << c.star;
    }
    User().claimedRewardLevelProgress = {0, 1, 2};
    EXPECT_FALSE(levelProgress.CheckAnyMilestoneCanClaim());
}

TEST_F(RewardsTest, PastTheLastCollectibleMilestoneTheWalkGivesNoneWithOne) {
    int current = 0;
    EXPECT_EQ(collectibles.GetCurrentMilestone(7, current), &collectibles.milestones[1]);
    EXPECT_EQ(current, 2);
    // Past the total of 10 the out value is a fixed 1, not the 2 left over from 12. The index of a
    // null milestone is 1 as well.
    EXPECT_EQ(collectibles.GetCurrentMilestone(12, current), nullptr);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(collectibles.GetMilestoneIndex(nullptr), 1);
    const ProgressMilestoneData* other = nullptr;
    EXPECT_TRUE(collectibles.TryGetNextMilestone(3, other));
    EXPECT_EQ(other, &collectibles.milestones[1]);
    EXPECT_FALSE(collectibles.TryGetNextMilestone(7, other));
    EXPECT_FALSE(collectibles.TryPreviousMilestone(3, other));
    EXPECT_TRUE(collectibles.TryPreviousMilestone(7, other));
    EXPECT_EQ(other, &collectibles.milestones[0]);
}

TEST_F(RewardsTest, DailyRewardsMultiplyMoneyByTheLoopCountInLaterCycles) {
    MoneyConfig money;
    StarConfig star;
    DailyRewardConfig first;
    first.rewards = {{&money, 20}};
    DailyRewardConfig loopDay;
    loopDay.rewards = {{&money, 100}, {&star, 2}};
    DailyRewardGroupConfig daily;
    daily.dailyRewardItems = {&first};
    // Three entries make day indexes 0 to 2 valid in the loop cycle and 3 the first one past the
    // end.
    daily.dailyRewardLoopItems = {&loopDay, &loopDay, &loopDay};

    daily.ClaimReward(0);
    EXPECT_EQ(User().money, 20);
    daily.ClaimReward(2);  // no first-cycle day 2: nothing
    EXPECT_EQ(User().money, 20);

    // A loop count above zero switches to the loop list. Money becomes 20 + 100 * 3 = 320, while
    // the 2 stars are paid unmultiplied.
    GameManager::Instance()->data.magicBeanData.loopCount = 3;
    daily.ClaimReward(2);
    EXPECT_EQ(User().money, 320);
    EXPECT_EQ(User().star, 2);
    EXPECT_EQ(loopDay.rewards[0].quantity, 100);  // the content is not changed
    daily.ClaimReward(3);
    EXPECT_EQ(User().money, 320);
}

TEST_F(RewardsTest, APropRewardUnlocksOnceAndASkinRewardIsWornAtOnce) {
    PropConfig prop;
    prop.id = PropId::CoffeeCup;
    EXPECT_TRUE(prop.CanClaim());
    RewardData{&prop, 5}.OnClaimReward();
    EXPECT_FALSE(prop.CanClaim());

    SkinConfig skin;
    skin.skinId = "mother_shirt_2";
    skin.characterId = CharacterId::Mother;
    User().inventoryData.characterSkinDataMap[CharacterId::Mother];
    EXPECT_TRUE(skin.CanClaim());
    skin.OnClaimReward(1);
    EXPECT_FALSE(skin.CanClaim());
    std::string worn;
    EXPECT_TRUE(User().inventoryData.TryGetCurrentSkinOfCharacter(CharacterId::Mother, skin.skinType, worn));
    EXPECT_EQ(worn, "mother_shirt_2");
    // A skin that needs no unlocking cannot be claimed, even though this id was never granted.
    skin.needUnlock = false;
    skin.skinId = "mother_free";
    EXPECT_FALSE(skin.CanClaim());
}

}  // namespace
