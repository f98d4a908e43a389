/*
 * Drives the HUD's small widgets from outside and reads back what the player would see: texts,
 * fill amounts, opacity and shown dots. A test first puts the game's saved data or a timestamp
 * into a known state, then raises the event a widget answers to, such as the second tick, a
 * delivery or a found key. Effects that play over time are checked after moving game time on by a
 * set amount. GoogleTest builds a new fixture for each test, so no state is carried over through
 * its members.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Events/Events.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/UI/Hud/DeliverySign.h"
#include "Scripts/UI/Hud/KeyStatus.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupDailyReward.h"
#include "Scripts/UI/Panels/PopupOnlineReward.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

// The HUD from its content, with the gameplay scene's shop, whose deliveries the HUD shows.
class HudWidgetsTest : public ::testing::Test {
protected:
    // The game member is constructed before this body runs, so there is already a world to create
    // the shop in.
    HudWidgetsTest() {
        shop = engine::CreateObject("ShoppingController")->AddComponent<ShoppingController>();
        gm = GameManager::Instance();
        hud = PlayScreen::Show();
    }

    // Raises the once-a-second event by hand, so a test sets its state, ticks and reads the result
    // without waiting.
    void Tick() { EventGlobalManager::Instance()->OnEverySecondTick.Invoke(); }
    // The last online gift was claimed this many seconds ago.
    void ClaimedOnlineGiftAgo(double seconds) {
        // The result may be negative early in a run: 5 s after start-up, a claim 60 s ago is
        // stored as -55.
        gm->lastClaimOnlineGiftTime = static_cast<float>(engine::Time::RealtimeSinceStartup() - seconds);
    }
    // A missing group gives -1, which fails the alpha checks below instead of crashing on a null
    // pointer.
    static float Alpha(const char* name) {
        auto* group = test::UiHarness::Get<engine::UiGroup>(name);
        return group ? group->alpha : -1;
    }

    test::GameUi game;
    ShoppingController* shop = nullptr;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
};

TEST_F(HudWidgetsTest, TheOnlineGiftButtonCountsDownAndSaysClaimOnceTheTimeIsPast) {
    ASSERT_NE(hud, nullptr);
    const int interval = ConfigManager::Instance()->gameCfg->extraFeatureConfig->onlineRewardInterval;
    ASSERT_GT(interval, 10);
    // Claiming interval - 65 seconds ago leaves 65 seconds whatever the configured interval is,
    // hence 01:05.
    ClaimedOnlineGiftAgo(interval - 65);
    Tick();
    EXPECT_EQ(game.ui.Text("btnOnlineReward/txtTimer"), "01:05");
    EXPECT_FALSE(test::UiHarness::IsShown("btnOnlineReward/imgNotif"));

    // Ready only once the rounded time left is below 0: a third of a second past is still 0.
    ClaimedOnlineGiftAgo(interval + 0.3);
    EXPECT_EQ(PopupOnlineReward::GetRemainTime(), 0);
    Tick();
    EXPECT_EQ(game.ui.Text("btnOnlineReward/txtTimer"), "00:00");
    ClaimedOnlineGiftAgo(interval + 2);
    EXPECT_LT(PopupOnlineReward::GetRemainTime(), 0);
    Tick();
    EXPECT_EQ(game.ui.Text("btnOnlineReward/txtTimer"), "Claim");
    EXPECT_TRUE(test::UiHarness::IsShown("btnOnlineReward/imgNotif"));

    ASSERT_TRUE(game.ui.Click("btnOnlineReward"));
    EXPECT_NE(PopupOnlineReward::Instance(), nullptr);
}

TEST_F(HudWidgetsTest, TheDailyGiftDotShowsWhileAWateredDayWaitsToBeClaimedToday) {
    ASSERT_NE(hud, nullptr);
    GameData& data = gm->data;
    struct Case {
        const char* name;
        int watered, claimed;
        bool claimedToday;
        bool dot;
    };
    // Each row without a dot has one cause: the second has an unclaimed day (2 against 1) but was
    // claimed today, the third was last claimed yesterday but has no day left (1 against 1).
    const Case cases[] = {
        {"a watered day, never claimed", 1, 0, false, true},
        {"claimed today", 2, 1, true, false},
        {"as many claimed as watered", 1, 1, false, false},
    };
    for (const Case& c : cases) {
        data.magicBeanData.wateringDays = c.watered;
        data.magicBeanData.claimedDays = c.claimed;
        data.user.lastDailyRewardClaimTime =
            c.claimedToday ? engine::DateTime::Now() : engine::DateTime::Now().AddDays(-1);
        Tick();
        EXPECT_EQ(test::UiHarness::IsShown("btnDailyReward/imgNotif"), c.dot) << c.name;
    }
    // The last row left the dot off, so this also shows that the button opens the popup without
    // it.
    ASSERT_TRUE(game.ui.Click("btnDailyReward"));
    EXPECT_NE(PopupDailyReward::Instance(), nullptr);
}

TEST_F(HudWidgetsTest, TheDiggingEnergyFollowsTheSavedRecord) {
    ASSERT_NE(hud, nullptr);
    SandDiggingData& digging = gm->data.sandDiggingData;
    const int max = digging.GetMaxEnergy();
    // With a maximum of 1 the two texts below would be the same and the cap would go unproved.
    ASSERT_GT(max, 1);
    digging.energy = 0;
    // No tick follows: adding energy has to refresh the text by itself.
    digging.AddEnergy(1);
    EXPECT_EQ(game.ui.Text("txtEnergy"), "1/" + std::to_string(max));
    digging.AddEnergy(max + 5);  // kept to the maximum
    EXPECT_EQ(game.ui.Text("txtEnergy"), std::to_string(max) + "/" + std::to_string(max));
}

TEST_F(HudWidgetsTest, TheDeliverySignFillsOverTheWaitAndANewOrderStartsItAgain) {
    ASSERT_NE(hud, nullptr);
    auto* fill = test::UiHarness::Get<engine::UiImage>("DeliverySign/imgFill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(Alpha("DeliverySign"), 0);
    shop->OnGoodsDelivery.Invoke(2.0f);
    EXPECT_EQ(Alpha("DeliverySign"), 1);
    game.ui.AdvanceGame(1.0);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.05f);
    // The second order arrives halfway through the first; the fill drops to 0 at once and then
    // runs over 4 s, so one second later it is at 1/4.
    shop->OnGoodsDelivery.Invoke(4.0f);
    EXPECT_EQ(fill->FillAmount(), 0);
    game.ui.AdvanceGame(1.0);
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 0.05f);
    // Two seconds have passed since the first order, so its wait would be over; the sign stays
    // because the new order replaced it.
    EXPECT_EQ(Alpha("DeliverySign"), 1);
    game.ui.AdvanceGame(3.2);
    EXPECT_EQ(Alpha("DeliverySign"), 0);
}

TEST_F(HudWidgetsTest, TheJumpButtonDimsWhileTheMovementForbidsJumping) {
    ASSERT_NE(hud, nullptr);
    // The load has to return the same event object the button listens to, or raising it here would
    // change nothing on the HUD.
    auto* jumpEvent = game.world.Runtime().GetContent().Load<BoolEvent>("player/movement.json#toggleJumpEvent");
    ASSERT_NE(jumpEvent, nullptr);
    jumpEvent->RaiseEvent(false);
    EXPECT_FLOAT_EQ(Alpha("btnJump"), 0.3f);
    jumpEvent->RaiseEvent(true);
    EXPECT_FLOAT_EQ(Alpha("btnJump"), 1.0f);
}

TEST_F(HudWidgetsTest, AFoundKeyShowsTheKeysHeldForAMomentAndNeverMoreThanThree) {
    ASSERT_NE(hud, nullptr);
    gm->data.user.SetKeyCount(1);
    // The event itself adds the key to the save, 1 to 2, so the test does not touch the count
    // again.
    EventGlobalManager::Instance()->OnCollectKey.Invoke(engine::Vec3(0, 1, 2));
    EXPECT_EQ(gm->data.user.KeyCount(), 2);
    EXPECT_TRUE(test::UiHarness::IsShown("imgKey0"));
    EXPECT_TRUE(test::UiHarness::IsShown("imgKey1"));
    EXPECT_FALSE(test::UiHarness::IsShown("imgKey2"));
    game.ui.AdvanceGame(0.6);
    EXPECT_GT(Alpha("KeyStatus"), 0.9f);
    game.ui.AdvanceGame(3.0);
    EXPECT_EQ(Alpha("KeyStatus"), 0);
    // The second picture is the key just found; once the display is over it must lie at its
    // anchor, with no offset left.
    auto* key = test::UiHarness::Get<engine::UiRect>("imgKey1");
    ASSERT_NE(key, nullptr);
    EXPECT_NEAR(key->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(key->AnchoredPosition().y, 0, 1e-3);

    // Three more on top of 2 would make 5; the count stops at 3, one for each picture.
    for (int i = 0; i < 3; ++i) EventGlobalManager::Instance()->OnCollectKey.Invoke(engine::Vec3(0));
    EXPECT_EQ(gm->data.user.KeyCount(), 3);
    EXPECT_TRUE(test::UiHarness::IsShown("imgKey2"));
}

}  // namespace
