/*
 * Runs GameManager on the game's own content with simulated services and checks the launch, the
 * save, money, stars, prank points and settings. The fixture subscribes to the hub before the
 * manager is first asked for, so tests can still change services ahead of the launch. Live state
 * is read through Gm(), and what was written through Stored(); many tests rest on the two
 * differing until a write happens. ShowHud adds the interface for the cases where a claim effect
 * takes part.
 */
#include "Scripts/GameManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Data/Database.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "engine/content/Content.h"
#include "engine/runtime/World.h"
#include "engine/platform/Prefs.h"
#include "engine/runtime/Screen.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/notifications/SimLocalNotifications.h"
#include "services/registry/ServiceRegistry.h"
#include "support/TestWorld.h"

namespace {

// Parses the saved document into a fresh GameData, so callers see what was last written and not
// the live state. A failed parse marks the test as failed but still returns, since EXPECT does not
// stop it.
GameData Stored() {
    GameData out;
    EXPECT_TRUE(Database::FromJson(engine::Prefs::Current().GetDocument(Database::dataKey), out));
    return out;
}

// A launch on the game's own content with the simulated services, prefs in memory.
class GameManagerTest : public ::testing::Test {
protected:
    // The manager is deliberately not touched here: the first Gm() is the launch, and some tests
    // must set a permission answer or a quitting flag before it.
    GameManagerTest() : world({.contentDir = HEARTH_CONTENT_DIR}) {
        world.Scene();
        hub = EventGlobalManager::Instance();
        hub->OnMoneyChange.Add(this, [this](bool ok) { moneyChanges.push_back(ok); });
        hub->onStarCollected.Add(this, [this] { ++starsCollected; });
        hub->onClaimPrankPoint.Add(this, [this](int v) { prankClaims.push_back(v); });
    }
    GameManager& Gm() { return *GameManager::Instance(); }
    services::SimAnalyticsService& Analytics() {
        return *services::ServiceRegistry::Current().Find<services::SimAnalyticsService>();
    }
    services::SimLocalNotifications& Notifications() {
        return *services::ServiceRegistry::Current().Find<services::SimLocalNotifications>();
    }
    // Puts up the game's HUD, which registers both claim effects.
    RewardController& ShowHud() {
        // Called for its effect alone: the manager is up before the GUI template is instantiated.
        Gm();
        engine::Content& content = world.Runtime().GetContent();
        engine::Instantiate(content.LoadTemplate("ui/GUI.json"))->GetComponent<GUIManager>()->Init();
        EXPECT_NE(PlayScreen::Show(), nullptr);
        return *RewardController::Instance();
    }

    test::TestWorld world;
    EventGlobalManager* hub = nullptr;
    std::vector<bool> moneyChanges;
    int starsCollected = 0;
    std::vector<int> prankClaims;
};

TEST_F(GameManagerTest, TheFirstRunSaveHoldsSessionZeroWhileTheLiveStateCountsTheSession) {
    // With the notification manager gone only the first-run write happens.
    PushNotificationManager::SetApplicationIsQuitting(true);
    // The first-run save is written before the session is counted, so memory holds 1 while the
    // prefs still hold 0.
    EXPECT_EQ(Gm().data.user.sessionPlayed, 1);
    EXPECT_EQ(Stored().user.sessionPlayed, 0);
    EXPECT_TRUE(Gm().gameInited);
}

TEST_F(GameManagerTest, TheNotificationQuestionThatFollowsStoresTheCountedSession) {
    Gm();
    // No frame has been stepped yet, so this save shows the question as asked but not answered:
    // requestedPn is true and enablePn still false.
    const GameData stored = Stored();
    EXPECT_EQ(stored.user.sessionPlayed, 1);
    EXPECT_TRUE(stored.setting.requestedPn);
    EXPECT_FALSE(stored.setting.enablePn);
}

TEST_F(GameManagerTest, WithPermissionTheReminderIsScheduledTwelveAndAHalfHoursAhead) {
    Gm();
    // The answer and the scheduling come in later frames, so a few must pass before the list is
    // read.
    world.Step(5);
    ASSERT_EQ(Notifications().Scheduled().size(), 1u);
    const auto& entry = Notifications().Scheduled()[0];
    EXPECT_EQ(entry.channelId, "GameNotification");
    EXPECT_EQ(entry.notification.title, "Where are you?");
    EXPECT_EQ(entry.notification.text, "Mommy, I miss you so so much\u2026 \U0001F62D \U0001F495");
    EXPECT_FALSE(entry.notification.repeatInterval.has_value());
    const auto ahead = entry.notification.fireTime - engine::Clock::Current().LocalNow();
    // 12.5 hours are 12.5 * 3600 = 45,000 s. The tolerance of one second covers the five frames,
    // 0.1 s, that ran since the launch.
    EXPECT_NEAR(std::chrono::duration<double>(ahead).count(), 45'000, 1);
    const GameData stored = Stored();
    EXPECT_TRUE(stored.setting.enablePn);
    // Find gives a pointer that is null for a missing key. The fallback of -1 turns that into a
    // failed comparison instead of a null dereference.
    EXPECT_EQ(stored.setting.androidPnIndexes.Find("RemindComeback") ? *stored.setting.androidPnIndexes.Find("RemindComeback") : -1,
              entry.id);
}

TEST_F(GameManagerTest, WithPermissionRefusedNothingIsScheduledButTheAnswerIsKept) {
    // Must be set before the first Gm(), because the launch is what asks for permission.
    Notifications().answer = services::PermissionStatus::Denied;
    Gm();
    world.Step(5);
    EXPECT_TRUE(Notifications().Scheduled().empty());
    // True after a refusal too, so this flag alone does not tell whether notifications are
    // permitted.
    EXPECT_TRUE(Stored().setting.enablePn);
}

TEST_F(GameManagerTest, PauseFocusLossAndQuitEachWriteTheSaveWithAFreshLogOutTime) {
    Gm();
    engine::DateTime last = Stored().user.lastTimeLogOut;
    // Shutdown has to stay last: it removes the manager instance, as the check after the loop
    // confirms, and the other moments need that instance.
    const std::function<void()> moments[] = {
        [&] { world.Runtime().SendFocus(false); },
        [&] { world.Runtime().SendPause(true); },
        [&] { world.Runtime().Shutdown(); },
    };
    for (const auto& moment : moments) {
        // A different amount per round proves that this moment wrote the save; an older save would
        // hold one less.
        Gm().data.user.money += 1;
        // Copied before the moment runs, because after Shutdown there is no manager left to ask.
        const int money = Gm().data.user.money;
        // The clock moves on so that a fresh log-out time is strictly later than the previous one.
        world.Clock().Advance(std::chrono::seconds(30));
        moment();
        const GameData stored = Stored();
        EXPECT_GT(stored.user.lastTimeLogOut.Ticks(), last.Ticks());
        EXPECT_EQ(stored.user.money, money);
        last = stored.user.lastTimeLogOut;
    }
    EXPECT_FALSE(GameManager::HasInstance());
}

TEST_F(GameManagerTest, ResumingWritesNothing) {
    Gm();
    world.Runtime().SendPause(true);
    // Set after the pause has written 0, so a 7 in the save would mean that resuming or regaining
    // focus wrote it.
    Gm().data.user.money = 7;
    world.Runtime().SendPause(false);
    world.Runtime().SendFocus(true);
    EXPECT_EQ(Stored().user.money, 0);
}

TEST_F(GameManagerTest, MoneyGainsAreCreditedAtOnceWithOrWithoutTheHud) {
    Gm().AddMoney(100, "", true);  // no HUD: shown at once, a blank reason is not reported
    EXPECT_EQ(Gm().data.user.money, 100);
    EXPECT_EQ(moneyChanges, std::vector<bool>{true});
    EXPECT_TRUE(Analytics().EventsNamed("tarnel_earn_currency").empty());

    RewardController& hud = ShowHud();
    Gm().AddMoney(40, "CompleteQuest", true);  // with the HUD: in the save while the effect shows it
    EXPECT_EQ(Gm().data.user.money, 140);
    EXPECT_EQ(hud.moneyClaimFx->claims, 1);
    EXPECT_EQ(hud.moneyClaimFx->lastValue, 40);
    // Exactly one event: the earlier gain of 100 had a blank reason and added none.
    ASSERT_EQ(Analytics().EventsNamed("tarnel_earn_currency").size(), 1u);
    // Adding money changes the live state only. The save still holds 0 until the pause below
    // writes 100 + 40 = 140.
    EXPECT_EQ(Stored().user.money, 0);
    world.Runtime().SendPause(true);
    EXPECT_EQ(Stored().user.money, 140);

    Gm().AddMoney(5, "Petting", false);  // no claim flag: no effect
    EXPECT_EQ(hud.moneyClaimFx->claims, 1);
    EXPECT_EQ(Gm().data.user.money, 145);
}

TEST_F(GameManagerTest, AHudWithoutAMoneyEffectCreditsAndShowsAtOnce) {
    // The HUD stays up and just its money effect is unregistered, which must lead to the same
    // result as having no HUD: one change announced at once.
    ShowHud().moneyClaimFx = nullptr;
    Gm().AddMoney(30, "Chest Room", true);
    EXPECT_EQ(Gm().data.user.money, 30);
    EXPECT_EQ(moneyChanges, std::vector<bool>{true});
}

TEST_F(GameManagerTest, StarGainsWithTheClaimFlagNeedARegisteredEffectElseTheyAreAddedAtOnce) {
    Gm().AddStar(3, "CutScenePrank", true);  // no reward controller at all
    EXPECT_EQ(Gm().data.user.star, 3);
    EXPECT_EQ(starsCollected, 1);
    RewardController& hud = ShowHud();
    // The effect is remembered so that it can be registered again for the third gain. The total
    // grows on all three paths: 3, then 3 + 2 = 5, then 5 + 4 = 9.
    StarClaimFx* stars = hud.starClaimFx.Get();
    hud.starClaimFx = nullptr;
    Gm().AddStar(2, "Quest", true);  // a controller with no star effect
    EXPECT_EQ(Gm().data.user.star, 5);
    EXPECT_EQ(starsCollected, 2);
    hud.starClaimFx = stars;
    Gm().AddStar(4, "Quest", true);
    EXPECT_EQ(Gm().data.user.star, 9);
    EXPECT_EQ(hud.starClaimFx->lastValue, 4);
    EXPECT_TRUE(Analytics().EventsNamed("tarnel_earn_currency").empty());
}

TEST_F(GameManagerTest, SpendingMoney) {
    struct Case {
        int money;
        int spend;
        bool ok;
        int left;
    };
    // Covers exact money, one short, money to spare, and a spend of zero with nothing held, which
    // succeeds and is reported like other spends.
    for (const Case c : {Case{50, 50, true, 0}, Case{49, 50, false, 49}, Case{80, 30, true, 50}, Case{0, 0, true, 0}}) {
        Gm().data.user.money = c.money;
        moneyChanges.clear();
        // Events pile up over the cases, so each case compares with the count taken just before
        // it.
        const size_t spentBefore = Analytics().EventsNamed("tarnel_spend_currency").size();
        EXPECT_EQ(Gm().SpendMoney(c.spend, "Planting"), c.ok) << c.money << " " << c.spend;
        EXPECT_EQ(Gm().data.user.money, c.left);
        // A refused spend is announced as well, with false, while the money stays as it was and
        // analytics gets no event.
        EXPECT_EQ(moneyChanges, std::vector<bool>{c.ok});
        EXPECT_EQ(Analytics().EventsNamed("tarnel_spend_currency").size(), spentBefore + (c.ok ? 1 : 0));
    }
}

TEST_F(GameManagerTest, PrankPoints) {
    struct Case {
        int stored;
        int add;     // 0: punish instead
        int punish;
        int left;
        int stars;
        std::vector<int> claims;
    };
    // Reaching ten takes off ten and gives ten stars, once per call: 7 + 5 = 12 leaves 2, and 8 +
    // 25 = 33 leaves 23, not 3. The claims list holds the size of the change, not the new total,
    // for gains and punishments alike.
    const Case cases[] = {
        {7, 5, 0, 2, 10, {5}},   // wraps once: 10 stars
        {9, 1, 0, 0, 10, {1}},   // exactly ten
        {3, 4, 0, 7, 0, {4}},    // below ten
        {8, 25, 0, 23, 10, {25}},  // subtracts ten once, whatever the total
        {2, 0, 1, 1, 0, {1}},    // caught: one point back
        {0, 0, 1, 0, 0, {}},     // caught with none: nothing at all
        {3, 0, 3, 0, 0, {3}},
    };
    for (const Case& c : cases) {
        Gm().data.user.prankPoint = c.stored;
        Gm().data.user.star = 0;
        prankClaims.clear();
        if (c.add) Gm().AddPrankPoint(c.add);
        else Gm().PunishPrankPoint(c.punish);
        EXPECT_EQ(Gm().data.user.prankPoint, c.left) << c.stored << " +" << c.add << " -" << c.punish;
        EXPECT_EQ(Gm().data.user.star, c.stars);
        EXPECT_EQ(prankClaims, c.claims);
    }
}

TEST_F(GameManagerTest, APrankWrapWithTheHudShowsTheTenStarsThroughTheStarEffect) {
    RewardController& hud = ShowHud();
    Gm().data.user.prankPoint = 7;
    Gm().AddPrankPoint(5);
    EXPECT_EQ(hud.starClaimFx->claims, 1);
    // The effect is given the ten stars, not the five prank points that caused the wrap.
    EXPECT_EQ(hud.starClaimFx->lastValue, 10);
    EXPECT_EQ(Gm().data.user.star, 10);
}

TEST_F(GameManagerTest, TheLowPerformanceSettingHalvesTheDisplaySizeOnlyOnce) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    Gm().data.setting.highPerformance = 0;
    hub->OnUpdateSetting.Invoke();
    // The second call checks that halving starts from the original size: a width of 1000 must stay
    // at 500 and not drop to 250.
    hub->OnUpdateSetting.Invoke();
    EXPECT_EQ(engine::Screen::Width(), width / 2);
    EXPECT_EQ(engine::Screen::Height(), height / 2);
    Gm().data.setting.highPerformance = 1;
    Gm().data.setting.haptic = false;
    hub->OnUpdateSetting.Invoke();
    // Going back to high performance restores the full size. The same settings event also passes
    // the haptic switch on to its service.
    EXPECT_EQ(engine::Screen::Width(), width);
    EXPECT_FALSE(services::ServiceRegistry::Current().Haptic().IsEnabled());
}

TEST_F(GameManagerTest, TheSpawnPointSettingIsTheSavedOne) {
    Gm().data.setting.playerSpawnPointIndex = 4;
    // The setting was changed in memory without a write, so the index has to come from the live
    // data.
    EXPECT_EQ(RemoteConfigManager::Instance()->PlayerSpawnPointIndex(), 4);
}

}  // namespace
