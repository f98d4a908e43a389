/*
 * Plays tiny levels, written as JSON into a temporary directory, and checks the active quests, the
 * loaded levels, the saved progress and the analytics events. Tests finish steps by hand with
 * Done(); the last step of a quest completes it, marks it in the saved level data and, two seconds
 * later, brings the next quest or level. The fixture prepares the configs and managers but starts
 * nothing: Start() does that, so a test that needs a certain save or remote value sets it
 * beforehand.
 */
#include "Scripts/Level/LevelManager.h"

#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/TestWorld.h"

namespace {

// Level 0 (also played again as level 2): quest A, then B which requires A. Level 1: quest C.
// The pet quest is no level quest.
const char* kLevels = R"({"assets": {
    "a1": {"type": "QuestStepConfig"}, "a2": {"type": "QuestStepConfig"}, "b1": {"type": "QuestStepConfig"},
    "c1": {"type": "QuestStepConfig"}, "p1": {"type": "QuestStepConfig"},
    "A": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#a1"}}, {"stepConfig": {"$asset": "#a2"}}]},
    "B": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#b1"}}]},
    "C": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#c1"}}]},
    "Pet": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#p1"}}]},
    "qa": {"type": "LevelQuestConfig", "levelQuestId": 1, "trackId": 11, "mainQuest": {"$asset": "#A"}},
    "qb": {"type": "LevelQuestConfig", "levelQuestId": 2, "trackId": 12, "mainQuest": {"$asset": "#B"},
           "requiredQuests": [{"$asset": "#qa"}]},
    "qc": {"type": "LevelQuestConfig", "levelQuestId": 1, "trackId": 21, "mainQuest": {"$asset": "#C"}},
    "L0": {"type": "LevelConfig", "quests": [{"$asset": "#qa"}, {"$asset": "#qb"}]},
    "L1": {"type": "LevelConfig", "quests": [{"$asset": "#qc"}]},
    "Empty": {"type": "LevelConfig"},
    "group": {"type": "LevelConfigGroup", "levels": [{"$asset": "#L0"}, {"$asset": "#L1"}]},
    "none": {"type": "LevelConfigGroup"},
    "container": {"type": "LevelGroupContainer", "androidLevelGroups": [{"$asset": "#group"}],
                  "iosLevelGroups": [{"$asset": "#none"}]}
}})";

class LevelManagerTest : public ::testing::Test {
protected:
    // The configs and the quest manager are in place before this code asks for GameManager and
    // LevelManager. The load listener is added here, ahead of any Init(), so the list of loaded
    // levels also holds the very first one.
    LevelManagerTest() {
        dir.Write("levels.json", kLevels);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
        world->Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);  // no notification saves here
        game.levelGroupContainer = Load<LevelGroupContainer>("container");
        game.gameplayConfig = &gameplay;
        game.extraFeatureConfig = &extra;
        ConfigManager::Instance()->gameCfg = &game;
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        EventGlobalManager::Instance()->onDoneOnBoarding.Add(this, [this] { ++onboardingDone; });
        GameManager::Instance();
        levels = LevelManager::Instance();
        levels->onLevelLoaded.Add(this, [this](LevelConfig* l) { loaded.push_back(l); });
    }
    // The name is the key of an entry in the bundle. The tests compare the returned pointers with
    // those the game hands out, so they rely on repeated loads of one name giving the same object.
    template <class T>
    T* Load(const std::string& name) {
        return world->Runtime().GetContent().Load<T>("levels.json#" + name);
    }
    QuestStepConfig* Step(const std::string& name) { return Load<QuestStepConfig>(name); }
    GameData& Data() { return GameManager::Instance()->data; }
    std::vector<std::string> Active() const {
        std::vector<std::string> out;
        for (const QuestConfig* q : quests->ActiveQuests()) out.push_back(q->name);
        return out;
    }
    services::SimAnalyticsService& Analytics() {
        return *services::ServiceRegistry::Current().Find<services::SimAnalyticsService>();
    }
    // Init() is followed by two frames, so whatever the managers do on their first updates has
    // happened before a test looks.
    void Start() {
        levels->Init();
        world->Step(2);
    }

    // Members are destroyed in reverse order, so the world goes before the directory its content
    // came from.
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
    GameConfig game;
    GameplayConfig gameplay;
    ExtraFeatureConfig extra;
    QuestManager* quests = nullptr;
    LevelManager* levels = nullptr;
    std::vector<LevelConfig*> loaded;
    int onboardingDone = 0;
};

// The group has two levels, so level 7 gives index 7 % 2 = 1, which is L1. Level -1 must give L0,
// the first level, not L1 as stepping back around the cycle would.
TEST_F(LevelManagerTest, LevelsRepeatInACycleAndANegativeNumberPlaysTheFirst) {
    LevelConfigGroup* group = Load<LevelConfigGroup>("group");
    for (const auto& [level, expected] :
         std::vector<std::pair<int, const char*>>{{0, "L0"}, {1, "L1"}, {2, "L0"}, {7, "L1"}, {-1, "L0"}}) {
        LevelConfig* out = nullptr;
        EXPECT_TRUE(group->TryGetLevel(level, out));
        EXPECT_EQ(out, Load<LevelConfig>(expected)) << level;
    }
    // Starts out as a real level, so the null check below shows that a failed lookup clears the
    // output and does not just leave it alone.
    LevelConfig* out = Load<LevelConfig>("L0");
    EXPECT_FALSE(Load<LevelConfigGroup>("none")->TryGetLevel(0, out));
    EXPECT_EQ(out, nullptr);
    // With no quest to wait for, a level counts as complete at once.
    EXPECT_TRUE(Load<LevelConfig>("Empty")->IsLevelComplete(0));
}

// The key joins the quest id and the level number, so quest 3 in level 12 is "3_12". Asking is not
// free of side effects: the query itself adds the entry with the value false, and completing the
// quest then turns it to true.
TEST_F(LevelManagerTest, AskingAboutALevelQuestStoresItAsNotDone) {
    UserLevelData& progress = Data().userLevelData;
    EXPECT_FALSE(progress.IsLevelQuestComplete(3, 12));
    ASSERT_NE(progress.levelQuestsDoneMap.Find("3_12"), nullptr);
    EXPECT_FALSE(*progress.levelQuestsDoneMap.Find("3_12"));
    progress.CompleteLevelQuest(3, 12);
    EXPECT_TRUE(progress.IsLevelQuestComplete(3, 12));
}

// Quest B waits for A, and the two waits of 1.9 and 0.2 seconds bracket the two second delay:
// nothing is offered at 1.9, B is there at 2.1.
TEST_F(LevelManagerTest, ARequiredQuestIsOfferedTwoSecondsAfterTheQuestItWaitsFor) {
    Start();
    EXPECT_EQ(loaded, std::vector<LevelConfig*>{Load<LevelConfig>("L0")});
    EXPECT_EQ(Active(), std::vector<std::string>{"A"});
    Step("a1")->Done();
    ASSERT_EQ(Analytics().EventsNamed("complete_step").size(), 1u);
    // The event carries the trackId of the level quest, 11 for A, and not its levelQuestId, which
    // is 1.
    EXPECT_EQ(Analytics().EventsNamed("complete_step")[0].params[0].value,
              (services::EventParam{"quest", int64_t{11}}).value);
    Step("a2")->Done();
    EXPECT_TRUE(Active().empty());
    // Progress is stored at the moment the quest completes, without waiting for the follow-up. The
    // arguments are quest id 1 and level 0.
    EXPECT_TRUE(Data().userLevelData.IsLevelQuestComplete(1, 0));
    world->StepSeconds(1.9);
    EXPECT_TRUE(Active().empty());
    world->StepSeconds(0.2);
    EXPECT_EQ(Active(), std::vector<std::string>{"B"});
    // B is still open, so the level is not won yet.
    EXPECT_EQ(Data().userLevelData.Level(), 0);
}

TEST_F(LevelManagerTest, TheLastLevelQuestWinsTheLevelAndTheNextLevelComesTwoSecondsLater) {
    Start();
    Step("a1")->Done();
    Step("a2")->Done();
    // The first wait lets B be offered, as its step can only win the level once the quest is
    // active. The second adds play time, so the win event has a value well above zero to report.
    world->StepSeconds(2.1);
    world->StepSeconds(10);
    // Read before the last step is done, because the play time is close to zero again once the
    // next level has loaded. The win event must carry this value.
    const float played = Data().userLevelData.timePlayCurrentLevel;
    Step("b1")->Done();
    EXPECT_EQ(Data().userLevelData.Level(), 1);
    // Between two levels the saved number already points to the next one while no level config is
    // current.
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
    const auto wins = Analytics().EventsNamed("tarnel_level_win");
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_NEAR(std::get<double>(wins[0].params[0].value), played, 1e-4);
    // The first win is rated on the one counted play.
    const auto rates = Analytics().EventsNamed("tarnel_first_winrate");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<double>(rates[0].params[0].value), 1.0);

    // A pet quest finishing meanwhile records nothing.
    quests->AddQuest(Load<QuestConfig>("Pet"), false);
    Step("p1")->Done();
    // The level number is already 1, so "1_1" is where quest 1 of that level would be stored.
    // Find() is used because IsLevelQuestComplete() would add the entry by asking.
    EXPECT_EQ(Data().userLevelData.levelQuestsDoneMap.Find("1_1"), nullptr);

    // No time has passed since the last level quest ended, so the two seconds still count from
    // that moment, even though the pet quest was removed after it.
    world->StepSeconds(1.9);
    EXPECT_EQ(loaded.size(), 1u);
    world->StepSeconds(0.2);
    EXPECT_EQ(loaded.back(), Load<LevelConfig>("L1"));
    EXPECT_EQ(Active(), std::vector<std::string>{"C"});
    EXPECT_EQ(Data().userLevelData.startedLevels, (std::vector<int>{0, 1}));
    EXPECT_LT(Data().userLevelData.timePlayCurrentLevel, 0.1f);
    EXPECT_EQ(Analytics().EventsNamed("tarnel_level_start").size(), 2u);
}

// Every removed quest restarts the one pending follow-up: a pet quest ending before the level's
// last quest (the parameter: seconds before; 0 is the same frame) neither brings the next level
// early nor loads it twice.
class LevelFollowUpTest : public LevelManagerTest, public ::testing::WithParamInterface<double> {};

// With the parameter 1.9 the pet quest ends at 0 and the last quest at 1.9. A follow-up still
// counting from the pet quest would fire at 2.0, only 0.1 seconds after the last quest, and the
// check 1.9 seconds after it would then see two loads.
TEST_P(LevelFollowUpTest, TheNextLevelLoadsOnceAndTwoSecondsAfterTheLastQuest) {
    Start();
    Step("a1")->Done();
    Step("a2")->Done();
    world->StepSeconds(2.1);
    ASSERT_EQ(Active(), std::vector<std::string>{"B"});
    quests->AddQuest(Load<QuestConfig>("Pet"), false);
    Step("p1")->Done();
    if (GetParam() > 0) world->StepSeconds(GetParam());
    Step("b1")->Done();
    ASSERT_EQ(Data().userLevelData.Level(), 1);
    world->StepSeconds(1.9);
    EXPECT_EQ(loaded.size(), 1u);
    world->StepSeconds(0.2);
    // Leaves ample time for a second follow-up to show itself as a third entry in the list or a
    // third start event.
    world->StepSeconds(5);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.back(), Load<LevelConfig>("L1"));
    EXPECT_EQ(Active(), std::vector<std::string>{"C"});
    EXPECT_EQ(Analytics().EventsNamed("tarnel_level_start").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(PetQuestBeforeTheLast, LevelFollowUpTest, ::testing::Values(0.0, 1.0, 1.9));

// A save from the last moment of a level (every quest done, the level number not yet raised)
// finishes the level as it loads and moves on, instead of waiting for a quest that never comes.
TEST_F(LevelManagerTest, ALevelWithNoQuestLeftFinishesAtLoadAndTheNextFollows) {
    UserLevelData& progress = Data().userLevelData;
    // Marks quests 1 and 2 of level 0 as done while the saved level number stays 0. This is
    // written before Start(), since the check happens as the level loads.
    progress.CompleteLevelQuest(1, 0);
    progress.CompleteLevelQuest(2, 0);
    Start();
    EXPECT_EQ(loaded, std::vector<LevelConfig*>{Load<LevelConfig>("L0")});
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(progress.Level(), 1);
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
    EXPECT_EQ(Analytics().EventsNamed("tarnel_level_win").size(), 1u);
    world->StepSeconds(2.1);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.back(), Load<LevelConfig>("L1"));
    EXPECT_EQ(Active(), std::vector<std::string>{"C"});
    // Loading the next level must not count the win again.
    EXPECT_EQ(Analytics().EventsNamed("tarnel_level_win").size(), 1u);
}

TEST_F(LevelManagerTest, EveryCompletedMainQuestRaisesTheLevelPropertiesByOne) {
    // Initialised before Start(), and asserted after it, because the test later reads back a user
    // property that has to reach the analytics service.
    AnalyticManager::Init(nullptr);
    Start();
    ASSERT_TRUE(AnalyticManager::IsServiceInitialized());
    const int before = Data().user.LevelProperties();
    Step("a1")->Done();
    EXPECT_EQ(Data().user.LevelProperties(), before);  // a step is not the quest
    Step("a2")->Done();
    EXPECT_EQ(Data().user.LevelProperties(), before + 1);
    // The service receives the number as text, so the expected value is converted too.
    EXPECT_EQ(Analytics().UserProperties().at("level_properties"), std::to_string(before + 1));
    quests->AddQuest(Load<QuestConfig>("Pet"), false);
    Step("p1")->Done();
    EXPECT_EQ(Data().user.LevelProperties(), before + 1);  // no main quest
}

TEST_F(LevelManagerTest, ARestartMidLevelKeepsThePlayTimeAndReportsNoSecondStart) {
    // Listing level 0 as started marks this as a resumed level: no start event is sent and the
    // play time goes on from 42. The two frames of Start() add to it, hence the strict comparison.
    Data().userLevelData.startedLevels = {0};
    Data().userLevelData.timePlayCurrentLevel = 42;
    Start();
    EXPECT_TRUE(Analytics().EventsNamed("tarnel_level_start").empty());
    EXPECT_GT(Data().userLevelData.timePlayCurrentLevel, 42);
    EXPECT_EQ(Active(), std::vector<std::string>{"A"});
}

// With no play counted there is nothing to divide by, so the call reports nothing and leaves the
// record unmarked, which lets a later call still report. With four plays the first win gives 1 / 4
// = 0.25, and the second call adds no event because the rate is already tracked.
TEST_F(LevelManagerTest, AFirstWinWithNoCountedPlayReportsNoRate) {
    LevelWinRateData record;
    record.TryTrackWinRate(4, GameMode::Normal);
    EXPECT_FALSE(record.winRateTracked);
    EXPECT_TRUE(Analytics().EventsNamed("tarnel_first_winrate").empty());
    record.playCount = 4;
    record.TryTrackWinRate(4, GameMode::Normal);
    record.TryTrackWinRate(4, GameMode::Normal);
    const auto rates = Analytics().EventsNamed("tarnel_first_winrate");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<double>(rates[0].params[0].value), 0.25);
}

TEST_F(LevelManagerTest, OnboardingEndsOnceOnTheFirstFrameAbove180Seconds) {
    Data().userLevelData.timePlayCurrentLevel = 180.0f;
    // At exactly 180 seconds onboarding must go on, as only a time above the limit ends it. The
    // first frame at normal speed then passes the limit.
    world->Runtime().GetTime().timeScale = 0;  // frames that add nothing: exactly 180 s
    world->Step(2);
    world->Runtime().GetTime().timeScale = 1;
    EXPECT_EQ(onboardingDone, 0);
    EXPECT_FALSE(Data().user.doneFirstOnboarding);
    world->Step(1);
    EXPECT_EQ(onboardingDone, 1);
    EXPECT_TRUE(Data().user.doneFirstOnboarding);
    // The play time stays above the limit on these frames, so they show that the event is not
    // raised again.
    world->Step(10);
    EXPECT_EQ(onboardingDone, 1);
}

TEST_F(LevelManagerTest, AGroupWithNoLevelOffersNothing) {
    // Index 1 selects the iOS list, whose single group has no levels. The value is static, so it
    // is reset as soon as Start() has used it.
    RemoteConfigManager::onboardingIndex = 1;
    Start();
    RemoteConfigManager::ResetStatics();
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(levels->CurrentLevelConfig(), nullptr);
}

// The saved level equals the configured one, which shows that the limit is inclusive. Both values
// are set before Start().
TEST_F(LevelManagerTest, TheMagicBeanQuestMayAppearFromItsLevel) {
    extra.levelAppearMagicBeanQuest = 3;
    Data().userLevelData.SetLevel(3);
    Start();
    EXPECT_TRUE(Data().user.inventoryData.isFirstMagicBeanQuestAppeared);
}

}  // namespace
