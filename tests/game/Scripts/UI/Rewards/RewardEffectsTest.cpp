/*
 * Follows money and stars from a claim to the HUD counters. A claim raises the stored balance at
 * once, while the counters wait for the flying icons, and the reward controller keeps the amount
 * still on its way as pending. The fixture listens on the event hub and records the counter's
 * target at each announcement, so the tests can see in which portions a claim arrived. Effects
 * that are destroyed or absent must still leave the counter aiming at the full balance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Data/Database.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/MoneyTween.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "Scripts/UI/Rewards/StarTween.h"
#include "engine/platform/Prefs.h"
#include "engine/runtime/World.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"

namespace {

// The game's HUD from its content, shown, with the fly-ins it registers and its two counters.
class RewardEffectsTest : public ::testing::Test {
protected:
    RewardEffectsTest() {
        gm = GameManager::Instance();
        hud = PlayScreen::Show();
        money = hud->Object().GetComponentInChildren<MoneyTween>();
        stars = hud->Object().GetComponentInChildren<StarTween>();
        hub = EventGlobalManager::Instance();
        // The target is read during the announcement itself, so the list keeps one entry for each;
        // those that carry false are left out.
        hub->OnMoneyChange.Add(this, [this](bool ok) {
            if (ok) moneyTargets.push_back(money->TargetMoney());
        });
        hub->onStarCollected.Add(this, [this] { ++starAnnouncements; });
    }
    // Reads back the saved document and not the live data. EXPECT is used because the ASSERT
    // macros return without a value and cannot stand in a function that returns one.
    GameData Stored() {
        GameData out;
        EXPECT_TRUE(Database::FromJson(engine::Prefs::Current().GetDocument(Database::dataKey), out));
        return out;
    }
    size_t EarnEvents() {
        return services::ServiceRegistry::Current()
            .Find<services::SimAnalyticsService>()
            ->EventsNamed("tarnel_earn_currency")
            .size();
    }
    // Steps of the counter's target between announcements.
    std::vector<int> Steps(int from) const {
        // The parameter doubles as the previous target: from 100, targets of 102, 104 and 111 give
        // steps of 2, 2 and 7.
        std::vector<int> out;
        for (int v : moneyTargets) {
            out.push_back(v - from);
            from = v;
        }
        return out;
    }

    test::GameUi game;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
    MoneyTween* money = nullptr;
    StarTween* stars = nullptr;
    EventGlobalManager* hub = nullptr;
    std::vector<int> moneyTargets;
    int starAnnouncements = 0;
};

TEST_F(RewardEffectsTest, AMoneyClaimIsSavedAtOnceAndTheCounterMovesInTheIconsParts) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(money, nullptr);
    const int before = gm->data.user.money;
    const size_t earned = EarnEvents();
    gm->AddMoney(25, "CompleteQuest", true);
    EXPECT_EQ(gm->data.user.money, before + 25);
    EXPECT_EQ(EarnEvents(), earned + 1);
    // The balance has grown by 25 and the pending amount is 25, so the counter still aims at the
    // old figure.
    EXPECT_EQ(money->TargetMoney(), before);  // nothing landed yet
    EXPECT_EQ(RewardController::PendingMoney(), 25);

    // Killed mid-flight: the save written on pause already holds the whole claim.
    game.ui.AdvanceGame(0.3);
    game.world.Runtime().SendPause(true);
    EXPECT_EQ(Stored().user.money, before + 25);

    game.ui.AdvanceGame(2);
    // 25 is split into ten parts of 25 / 10 = 2 in whole numbers, and the last one takes what is
    // left: 25 - 9 * 2 = 7. The parts must add up to the claim.
    EXPECT_EQ(Steps(before), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    EXPECT_EQ(gm->data.user.money, before + 25);  // landings add nothing
    EXPECT_EQ(RewardController::PendingMoney(), 0);
    EXPECT_EQ(money->CurrentMoney(), before + 25);
    EXPECT_EQ(EarnEvents(), earned + 1);
    EXPECT_EQ(hud->moneyClaimFx->Flying(), 0);
}

TEST_F(RewardEffectsTest, AStarClaimSoundsEachIconAndShowsTheStarsWhenTheLastLands) {
    ASSERT_NE(stars, nullptr);
    const int before = gm->data.user.star;
    // Plays so far are taken as the baseline, so sounds from showing the HUD do not count.
    const size_t plays = game.Plays().size();
    gm->AddStar(3, "CompleteQuest", true);
    EXPECT_EQ(gm->data.user.star, before + 3);
    game.ui.AdvanceGame(0.3);  // all spawned, none landed
    EXPECT_EQ(game.Plays().size() - plays, 3u);
    EXPECT_EQ(starAnnouncements, 0);
    EXPECT_EQ(stars->TargetStar(), before);
    game.ui.AdvanceGame(2);
    // Three stars give a single announcement, unlike money, which is announced part by part.
    EXPECT_EQ(starAnnouncements, 1);
    EXPECT_EQ(game.Plays().size() - plays, 6u);  // and a landing sound each
    EXPECT_EQ(stars->CurrentStar(), before + 3);
    EXPECT_EQ(gm->data.user.star, before + 3);
}

TEST_F(RewardEffectsTest, IconsLostOnTheWayLeaveNothingInFlight) {
    gm->AddMoney(40, "CompleteQuest", true);
    gm->AddStar(2, "CompleteQuest", true);
    game.ui.AdvanceGame(0.2);
    // The effects go while icons are in the air, so those icons can never land. Their amounts must
    // still leave the pending totals, or the counter would stay short of the balance.
    engine::Destroy(&hud->moneyClaimFx->Object());
    engine::Destroy(&hud->starClaimFx->Object());
    game.ui.AdvanceGame(2);
    EXPECT_EQ(RewardController::PendingMoney(), 0);
    EXPECT_EQ(RewardController::PendingStars(), 0);
    EXPECT_EQ(money->TargetMoney(), gm->data.user.money);
}

TEST_F(RewardEffectsTest, ARefusedSpendLeavesARunningCountWhereItStopped) {
    gm->data.user.money = 0;
    // Switching the counter off and on makes it start again from the zero balance, which gives the
    // count a known start.
    money->Object().SetActive(false);
    money->Object().SetActive(true);
    gm->data.user.money = 1000;
    // The balance was written directly, which announces nothing, so the announcement is raised by
    // hand to start the count.
    hub->OnMoneyChange.Invoke(true);
    // A few frames leave the count part of the way, which the two checks below confirm before the
    // spend is tried.
    game.ui.Frames(4);
    const int reached = money->CurrentMoney();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1000);
    EXPECT_FALSE(gm->SpendMoney(5000, "Shop"));
    // Half a second would carry a running count further, so an unchanged value shows that the
    // refusal stopped it.
    game.ui.AdvanceGame(0.5);
    EXPECT_EQ(money->CurrentMoney(), reached);
}

TEST_F(RewardEffectsTest, AGainWithNoEffectOrBelowOneStarIsShownAtOnce) {
    RewardController* rewards = RewardController::Instance();
    // Zero and negative amounts are refused with false.
    EXPECT_FALSE(rewards->ClaimStars(0, "Quest"));
    EXPECT_FALSE(rewards->ClaimMoney(-3, "Quest"));
    rewards->moneyClaimFx = nullptr;
    const int before = gm->data.user.money;
    // With no effect to fly the icons, the gain is announced inside this call as one whole step,
    // with no time advanced.
    gm->AddMoney(12, "Chest", true);
    ASSERT_EQ(moneyTargets.size(), 1u);
    EXPECT_EQ(moneyTargets[0], before + 12);
    // Showing the HUD again gives it its effects back.
    PlayScreen::Show();
    EXPECT_EQ(rewards->moneyClaimFx.Get(), hud->moneyClaimFx.Get());
}

}  // namespace
