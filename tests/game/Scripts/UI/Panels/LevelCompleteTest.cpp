#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupQuestComplete.h"
#include "Scripts/UI/Panels/ScreenLevelComplete.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"

namespace {

QuestConfig* Quest(test::GameUi& game, const std::string& name) {
    return game.world.Runtime().GetContent().Load<QuestConfig>("quests/level1.json#" + name);
}

// Two quests finished in one frame make one banner, of the second, for 2 s of unscaled time from
// the second show.
TEST(PopupQuestCompleteTest, TheBannerShowsTheLastQuestForTwoSecondsOfUnscaledTime) {
    test::GameUi game;
    QuestConfig* milk = Quest(game, "make_milk");
    QuestConfig* flowers = Quest(game, "water_flowers");
    ASSERT_TRUE(milk && flowers);
    engine::Time::SetTimeScale(0);
    PopupQuestComplete::Show(milk);
    game.ui.AdvanceUnscaled(1);
    PopupQuestComplete::Show(milk);
    PopupQuestComplete::Show(flowers);
    PopupQuestComplete* banner = PopupQuestComplete::Instance();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(game.gui->ShowingPopups().size(), 1u);
    EXPECT_EQ(game.ui.Text("txtQuestName"), "Water the flowers");
    EXPECT_EQ(banner->questIcon->sprite, "quest_garden");
    EXPECT_EQ(game.ui.Text("txtCaption"), "Quest complete!");
    game.ui.AdvanceUnscaled(1.9);
    EXPECT_EQ(PopupQuestComplete::Instance(), banner);
    game.ui.AdvanceUnscaled(0.2);
    EXPECT_EQ(PopupQuestComplete::Instance(), nullptr);
    EXPECT_EQ(game.gui->GetTopPopup(), nullptr);
    engine::Time::SetTimeScale(1);
}

// The game from its start-up on a small gameplay scene (the models demo), ads off, to the level
// in play with the HUD up.
class LevelCompleteTest : public ::testing::Test {
protected:
    LevelCompleteTest() {
        RemoteConfigManager::Instance()->shouldShowAds = false;
        game.world.Runtime().Scenes().SetBuildList({"scenes/Logo.json", "scenes/Logo.json", "scenes/ModelsDemo.json"});
        EventGlobalManager& hub = *EventGlobalManager::Instance();
        hub.onLevelComplete.Add(this, [this] { log.push_back("onLevelComplete"); });
        hub.OnFinishLoadScene.Add(this, [this] { log.push_back("OnFinishLoadScene"); });
        gm = GameManager::Instance();
        for (int i = 0; i < 1000 && !PlayScreen::Instance(); ++i) game.world.Step();
        log.clear();
    }
    std::vector<std::string> Funnel() const {
        std::vector<std::string> out;
        for (const auto& e : services::ServiceRegistry::Current().Find<services::SimAnalyticsService>()->EventsNamed(
                 "tarnel_tutorial_complete")) {
            const std::string id = std::get<std::string>(e.params[0].value);
            if (id == "160" || id == "170") out.push_back(id);
        }
        return out;
    }
    float Alpha() const { return cover ? cover->canvasGroup->alpha : -1; }

    test::GameUi game;
    GameManager* gm = nullptr;
    ScreenLevelComplete* cover = nullptr;
    std::vector<std::string> log;
};

// The cover fades in over 1 s, announcing the finished level at once; then the gameplay scene is
// loaded again behind it (what the level changed is back as the scene has it), it holds 0.5 s,
// fades out over 1 s, and the next level starts with the HUD as it goes.
TEST_F(LevelCompleteTest, TheCoverFadesInReloadsTheSceneFadesOutAndThenStartsTheLevel) {
    ASSERT_NE(PlayScreen::Instance(), nullptr);
    engine::Ref<engine::SceneObject> ground = engine::FindObject("Ground");
    ASSERT_TRUE(ground);
    ground->GetTransform().SetPosition({0, -5, 0});  // moved, as a level moves its things

    cover = ScreenLevelComplete::Show();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"onLevelComplete"});
    EXPECT_EQ(Funnel(), std::vector<std::string>{"160"});
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(PlayScreen::Instance(), nullptr);  // a screen in the HUD's place
    game.world.StepSeconds(0.5);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_TRUE(ground);

    game.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(ground);  // the old scene is gone
    engine::SceneObject* reloaded = engine::FindObject("Ground");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_FLOAT_EQ(reloaded->GetTransform().Position().y, -0.05f);
    EXPECT_EQ(log, std::vector<std::string>{"onLevelComplete"});

    game.world.StepSeconds(0.65);
    EXPECT_EQ(log, (std::vector<std::string>{"onLevelComplete", "OnFinishLoadScene"}));
    EXPECT_EQ(ScreenLevelComplete::Instance(), cover);
    game.world.StepSeconds(0.45);
    EXPECT_LT(Alpha(), 1);
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
    EXPECT_EQ(Funnel(), std::vector<std::string>{"160"});

    game.world.StepSeconds(0.8);
    EXPECT_EQ(ScreenLevelComplete::Instance(), nullptr);
    EXPECT_FALSE(cover->Object().ActiveSelf());
    EXPECT_NE(PlayScreen::Instance(), nullptr);
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"160", "170"}));
    EXPECT_EQ(log, (std::vector<std::string>{"onLevelComplete", "OnFinishLoadScene"}));
}

}  // namespace
