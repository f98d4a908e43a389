#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/Data/Database.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Kit/ToggleButton.h"
#include "Scripts/UI/Panels/ChooseLanguageButton.h"
#include "Scripts/UI/Panels/MainScreen.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupChooseRole.h"
#include "Scripts/UI/Panels/PopupConsent.h"
#include "Scripts/UI/Panels/PopupNoInternet.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/UI/Panels/PopupRate.h"
#include "Scripts/UI/Panels/PopupSelectLanguage.h"
#include "Scripts/UI/Panels/PopupSetting.h"
#include "Scripts/UI/Panels/PopupTutorial.h"
#include "engine/audio/SoundSource.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/device/SimReachability.h"
#include "services/haptics/SimHaptics.h"
#include "services/registry/ServiceRegistry.h"
#include "services/review/SimStoreReview.h"
#include "support/GameUi.h"

namespace {

// The game's UI over a fresh save, with the game manager (so the sound, the haptics and the
// player's look follow the settings as in the game).
class SystemPanelsTest : public ::testing::Test {
protected:
    SystemPanelsTest() {
        gm = GameManager::Instance();
        // As the splash scene's manager has it.
        gm->gameSetting = game.world.Runtime().GetContent().Load<QLGameSetting>("config/game-setting.json#gameSetting");
        EventGlobalManager::Instance()->OnUpdateSetting.Add(this, [this] { ++updates; });
        game.world.Step();
        updates = 0;
    }
    GameData::SettingData& Setting() { return gm->data.setting; }
    const ExtraFeatureConfig& Extra() { return *ConfigManager::Instance()->gameCfg->extraFeatureConfig; }
    template <class T>
    T& Service() {
        return *services::ServiceRegistry::Current().Find<T>();
    }
    std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& e : Service<services::SimAnalyticsService>().EventsNamed(name))
            out.push_back(e.params.empty() ? name : std::get<std::string>(e.params[0].value));
        return out;
    }

    test::GameUi game;
    GameManager* gm = nullptr;
    int updates = 0;
};

// Each switch of the settings, tapped, flips its saved value, shows it, raises OnUpdateSetting
// once, and the game follows; a second tap brings it back (a volume to 1, whatever it was).
TEST_F(SystemPanelsTest, EachToggleFlipsItsSettingAndRaisesOneUpdate) {
    Setting().soundVolume = 0.35f;
    PopupSetting* popup = PopupSetting::Show();
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* toggle;
        std::function<bool()> saved;
        ToggleButton* shown;
        std::function<bool()> followed;
    };
    const Case cases[] = {
        {"tglSound", [&] { return Setting().soundVolume > 0; }, popup->soundToggler.Get(),
         [&] { return game.audio->sfx->volume > 0; }},
        {"tglMusic", [&] { return Setting().musicVolume > 0; }, popup->musicToggler.Get(),
         [&] { return game.audio->music->volume > 0; }},
        {"tglVibration", [&] { return Setting().haptic; }, popup->vibraToggler.Get(),
         [&] { return Service<services::SimHaptics>().IsEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        ASSERT_NE(c.shown, nullptr);
        ASSERT_TRUE(c.saved());
        EXPECT_TRUE(c.shown->IsEnabled());
        updates = 0;
        ASSERT_TRUE(game.ui.Tap(c.toggle));
        EXPECT_FALSE(c.saved());
        EXPECT_FALSE(c.shown->IsEnabled());
        EXPECT_FALSE(c.shown->on->ActiveSelf());
        EXPECT_EQ(updates, 1);
        EXPECT_FALSE(c.followed());
        ASSERT_TRUE(game.ui.Tap(c.toggle));
        EXPECT_TRUE(c.saved());
        EXPECT_TRUE(c.shown->IsEnabled());
        EXPECT_EQ(updates, 2);
        EXPECT_TRUE(c.followed());
    }
    EXPECT_EQ(Setting().soundVolume, 1.0f);
    EXPECT_NE(PopupSetting::Instance(), nullptr);
}

// The slider spans the configured camera speeds: 0 is minCamSensitive, 1 is minCamSensitive +
// camSensitiveRange; each move raises one update, and an open shows the saved speed on it.
TEST_F(SystemPanelsTest, TheCameraSliderMapsOntoTheConfiguredSpeeds) {
    const float lo = Extra().minCamSensitive;
    const float range = Extra().camSensitiveRange;
    ASSERT_FLOAT_EQ(lo, 0.15f);
    ASSERT_FLOAT_EQ(range, 0.3f);
    PopupSetting* popup = PopupSetting::Show();
    EXPECT_NEAR(popup->camSensitiveSlider->Value(), (0.2f - lo) / range, 1e-5);
    EXPECT_EQ(updates, 0);  // showing the saved value is no change
    for (const auto& [value, speed] : std::vector<std::pair<float, float>>{{0, 0.15f}, {1, 0.45f}, {0.5f, 0.3f}}) {
        updates = 0;
        ASSERT_TRUE(game.ui.SetSlider("sldCamSensitive", value));
        EXPECT_NEAR(Setting().cameraSpeed, speed, 1e-5) << value;
        EXPECT_EQ(updates, 1) << value;
    }
    popup->Close();
    Setting().cameraSpeed = 0.45f;
    PopupSetting::Show();
    EXPECT_NEAR(popup->camSensitiveSlider->Value(), 1, 1e-5);
}

// The language button opens the list in place of the settings; a cell makes its language
// current for every text at once, stores it, and every cell shows the new choice.
TEST_F(SystemPanelsTest, ALanguageChosenInTheListIsUsedAtOnceAndStored) {
    engine::Localization& localization = engine::Localization::Current();
    ASSERT_EQ(localization.Locale(), "en");
    PopupSetting::Show();
    EXPECT_EQ(game.ui.Text("txtCurrentLanguage"), "English");
    EXPECT_EQ(game.ui.Text("txtTitle"), "Settings");
    ASSERT_TRUE(game.ui.Tap("btnLanguage"));
    EXPECT_EQ(PopupSetting::Instance(), nullptr);
    PopupSelectLanguage* list = PopupSelectLanguage::Instance();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->chooseLanguageButtons.size(), 3u);
    // One cell per text table of the game.
    std::vector<std::string> locales;
    for (const auto& cell : list->chooseLanguageButtons) locales.push_back(cell->locale);
    std::vector<std::string> tables = localization.AvailableLocales();
    std::sort(locales.begin(), locales.end());
    std::sort(tables.begin(), tables.end());
    EXPECT_EQ(locales, tables);
    auto selectedOnes = [list] {
        std::vector<std::string> out;
        for (const auto& cell : list->chooseLanguageButtons) {
            if (cell->selected->ActiveSelf() && cell->bg->sprite == cell->selectedBg) out.push_back(cell->locale);
        }
        return out;
    };
    EXPECT_EQ(selectedOnes(), std::vector<std::string>{"en"});
    EXPECT_EQ(game.ui.Text("txtLanguage", &list->chooseLanguageButtons[1]->Object()), "Deutsch");

    ASSERT_TRUE(game.ui.Tap("Language de"));
    EXPECT_EQ(localization.Locale(), "de");
    EXPECT_EQ(selectedOnes(), std::vector<std::string>{"de"});
    EXPECT_EQ(engine::Prefs::Current().GetString("Locale"), "de");
    EXPECT_EQ(game.ui.Text("txtTitle", &list->Object()), "Sprache");
    list->Close();
    PopupSetting::Show();
    EXPECT_EQ(game.ui.Text("txtCurrentLanguage"), "Deutsch");
    EXPECT_EQ(game.ui.Text("txtSound"), "Töne");
    localization.SetLocale("en");
}

// Every way out of the rating prompt marks the player as asked; the good answer is already in
// the save it writes, and opens the store's card.
TEST_F(SystemPanelsTest, TheRatingPromptMarksThePlayerAsAskedOnEveryWayOut) {
    auto& review = Service<services::SimStoreReview>();
    PopupRate::Show();
    game.world.Step(3);
    EXPECT_FALSE(gm->data.user.rated);
    ASSERT_TRUE(game.ui.Tap("btnGood"));
    EXPECT_TRUE(gm->data.user.rated);
    GameData saved;
    ASSERT_TRUE(Database::FromJson(engine::Prefs::Current().GetDocument(Database::dataKey), saved));
    EXPECT_TRUE(saved.user.rated);
    game.world.Step(5);
    EXPECT_EQ(review.CardsShown(), 1);

    struct Case {
        const char* button;
        bool thanks;
    };
    for (const Case& c : {Case{"btnBad", true}, Case{"btnClose", false}}) {
        SCOPED_TRACE(c.button);
        gm->data.user.rated = false;
        PopupRate::Show();
        game.ui.AdvanceGame(0.5);  // the prompt grows into place before the player can tap it
        ASSERT_TRUE(game.ui.Tap(c.button));
        EXPECT_TRUE(gm->data.user.rated);
        EXPECT_EQ(game.ui.IsShown("txtMessage") && game.ui.Text("txtMessage") == "Thank you for telling us!", c.thanks);
        game.ui.AdvanceGame(2.5);
    }
    EXPECT_EQ(review.CardsShown(), 1);
}

// Either answer marks the consent as asked and reaches the caller as it was given.
TEST_F(SystemPanelsTest, TheConsentAnswerReachesTheCallerAsGiven) {
    std::vector<bool> answers;
    for (const char* button : {"btnRefuse", "btnAgree"}) {
        PopupConsent::Show([&answers](bool agree) { answers.push_back(agree); });
        EXPECT_EQ(game.ui.Text("txtTitle"), "Thanks for playing\n\"Hearth\"");
        ASSERT_TRUE(game.ui.Tap(button)) << button;
        EXPECT_EQ(PopupConsent::Instance(), nullptr);
        game.ui.AdvanceGame(0.5);
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_TRUE(gm->data.user.isConsentUpdated);
}

// A cell per role, the ad badge on the roles behind an ad; a choice closes the popup and says the
// feature is coming; each step is reported.
TEST_F(SystemPanelsTest, ChoosingARoleClosesThePopupAndSaysItIsComing) {
    PopupChooseRole* popup = PopupChooseRole::Show();
    ASSERT_NE(popup, nullptr);
    PopupChooseRole::Show();  // a second show rebuilds the cells rather than adding to them
    game.ui.AdvanceGame(0.5);
    engine::SceneObject& container = popup->roleContainer->Object();
    ASSERT_EQ(container.Children().size(), 3u);
    std::vector<bool> badges;
    for (const auto& cell : container.Children()) badges.push_back(game.ui.IsShown("imgAds", cell.get()));
    EXPECT_EQ(badges, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(Events("Switch_Role_Show").size(), 2u);

    game.ui.TapAt(test::UiHarness::CenterOf(*container.Children()[1]));
    EXPECT_EQ(PopupChooseRole::Instance(), nullptr);
    EXPECT_EQ(game.ui.Text("txtMessage"), "Feature coming soon!");
    EXPECT_EQ(Events("Switch_Role_Switched"), std::vector<std::string>{"Father"});
    game.ui.AdvanceUnscaled(2.5);
    EXPECT_FALSE(game.ui.IsShown("txtMessage"));

    PopupChooseRole::Show();
    ASSERT_TRUE(game.ui.Tap("btnRefuse"));
    EXPECT_EQ(PopupChooseRole::Instance(), nullptr);
    EXPECT_EQ(Events("Switch_Role_No_Thanks").size(), 1u);
}

// The title screen starts the game on the HUD with a connection and shows the notice without.
TEST_F(SystemPanelsTest, TheTitleScreenStartsTheGameOnlyWithAConnection) {
    game.gui->GoBackLastScreen();
    ASSERT_NE(MainScreen::Instance(), nullptr);
    ASSERT_TRUE(game.ui.Tap("btnSetting"));
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    PopupSetting::Instance()->Close();
    game.ui.AdvanceGame(0.5);

    Service<services::SimReachability>().SetReachable(false);
    ASSERT_TRUE(game.ui.Tap("btnPlay"));
    EXPECT_NE(MainScreen::Instance(), nullptr);
    EXPECT_NE(game.gui->GetPanel(UiPanelType::PopupNoInternet), nullptr);
    EXPECT_TRUE(game.gui->GetPanel(UiPanelType::PopupNoInternet)->IsOpen());
    game.gui->GetPanel(UiPanelType::PopupNoInternet)->Close();
    game.ui.AdvanceGame(0.5);

    Service<services::SimReachability>().SetReachable(true);
    ASSERT_TRUE(game.ui.Tap("btnPlay"));
    EXPECT_EQ(MainScreen::Instance(), nullptr);
    EXPECT_NE(PlayScreen::Instance(), nullptr);
}

// The tutorial page is its template, and closes.
TEST_F(SystemPanelsTest, TheTutorialPageShowsAndCloses) {
    ASSERT_NE(PopupTutorial::Show(), nullptr);
    EXPECT_EQ(game.ui.Text("txtTitle"), "How to play");
    ASSERT_TRUE(game.ui.Tap("btnOk"));
    EXPECT_EQ(PopupTutorial::Instance(), nullptr);
}

// The back button (Esc) frees the cursor and closes the top popup that waits for an answer
// (notices and banners are left to close themselves); with none open it opens the settings, over
// the HUD or the title screen only.
TEST_F(SystemPanelsTest, TheBackButtonClosesTheTopAnsweredPopupElseOpensTheSettings) {
    engine::InputSystem& input = engine::InputSystem::Get();
    auto back = [&] {
        input.Scripted().Press("Back");
        game.world.Step();
        input.Scripted().Release("Back");
        game.world.Step();
    };
    back();
    EXPECT_EQ(PopupSetting::Instance(), nullptr);  // no screen to open them over

    PlayScreen::Show();
    input.SetCursorCaptured(true);
    back();
    EXPECT_FALSE(input.CursorCaptured());
    ASSERT_NE(PopupSetting::Instance(), nullptr);
    PopupTutorial::Show();
    PopupNotification::Show("Saved", 5);
    back();
    EXPECT_EQ(PopupTutorial::Instance(), nullptr);
    EXPECT_NE(PopupSetting::Instance(), nullptr);
    back();
    EXPECT_EQ(PopupSetting::Instance(), nullptr);
    EXPECT_TRUE(game.ui.IsShown("txtMessage"));
    back();
    EXPECT_NE(PopupSetting::Instance(), nullptr);
    // A popup that opens takes the cursor back for its answer.
    PopupSetting::Instance()->Close();
    input.SetCursorCaptured(true);
    PopupRate::Show();
    EXPECT_FALSE(input.CursorCaptured());
}

}  // namespace
