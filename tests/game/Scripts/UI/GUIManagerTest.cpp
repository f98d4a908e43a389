/*
 * Checks the GUI manager: which layer a panel type belongs to, how popups and screens stack, how
 * queued popups take turns, and how taps, sounds, the loading overlay and counting text behave.
 * Templates go into the shared UI config, Show creates or reuses the single panel of a type and
 * calls its OnAppear, and CountingPanel records how often it appeared and disappeared. Popups may
 * lie over one another, whereas a new screen closes the visible one before it. The popup queue
 * moves on when the last open popup closes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/UIPanel.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/GameUi.h"

// A panel whose type is set on its template, counting its appear and disappear steps.
class CountingPanel : public UIPanel {
public:
    UiPanelType id = UiPanelType::None;
    int appeared = 0;
    int disappeared = 0;
    UiPanelType GetId() override { return id; }
    // Counted per call, so showing an open panel again adds one here without adding to
    // disappeared.
    void OnAppear() override {
        UIPanel::OnAppear();
        ++appeared;
    }
    void OnDisappear() override {
        UIPanel::OnDisappear();
        ++disappeared;
    }
    static void Describe(engine::Fields<CountingPanel>& f) {
        f.Inherit<UIPanel>();
        f("panelId", &CountingPanel::id);
    }
};
ENGINE_REGISTER(CountingPanel);

namespace {

class GUIManagerTest : public ::testing::Test {
protected:
    test::GameUi game;
    // Has to stay below game, since members are initialised in the order they are declared.
    GUIManager& gui = *game.gui;

    // A full-screen panel template of that type (popups block what is under them), with a button
    // named after the type in the middle.
    engine::SceneObject* AddTemplate(UiPanelType id, bool fullScreen = true) {
        engine::SceneObject* proto = engine::CreateObject(engine::EnumName(id));
        proto->SetActive(false);
        auto* rect = proto->AddComponent<engine::UiRect>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        // The image is what catches taps across the whole panel; without it just the button takes
        // them, and the rest passes to what lies below.
        if (fullScreen) proto->AddComponent<engine::UiImage>();
        proto->AddComponent<CountingPanel>()->id = id;
        // The name is how CountClicks and the taps find this button.
        engine::SceneObject* button = engine::CreateObject("btn" + engine::EnumName(id), &proto->GetTransform());
        auto* br = button->AddComponent<engine::UiRect>();
        br->SetSizeDelta({200, 100});
        button->AddComponent<engine::UiImage>();
        button->AddComponent<engine::UiButton>();
        ConfigManager::Instance()->uiConfig->panelInstances.push_back(proto);
        return proto;
    }
    // NewPanel alone does not count as an appearance here; OnAppear is the caller's second step. A
    // null panel passes through the cast as null.
    CountingPanel* Show(UiPanelType id) {
        auto* panel = dynamic_cast<CountingPanel*>(gui.NewPanel(id));
        if (panel) panel->OnAppear();
        return panel;
    }
    // Indexing adds a zero for a type that was never clicked, so the answer is 0 and not an error.
    int ClicksOn(UiPanelType id) { return clicks[id]; }
    // Call it once per panel: panels are reused, and a second listener would count each click
    // twice.
    void CountClicks(CountingPanel* panel) {
        auto* button = test::UiHarness::Get<engine::UiButton>("btn" + engine::EnumName(panel->id), &panel->Object());
        const UiPanelType id = panel->id;
        button->onClick.AddListener(this, [this, id] { ++clicks[id]; });
    }
    std::map<UiPanelType, int> clicks;
};

TEST(PanelLayerTest, TheLayerFollowsTheTypesName) {
    const std::set<std::string> screens{"MainScreen", "PlayScreen", "ScreenDemoShop", "ScreenLevelComplete"};
    const auto& entries = engine::EnumTableFor<UiPanelType>().Entries();
    ASSERT_EQ(entries.size(), 62u);  // 0 to 62 without the unused 38
    EXPECT_FALSE(engine::EnumIsDefined<UiPanelType>(38));
    for (const auto& e : entries) {
        // Popup is the rule; the names checked below are the exceptions.
        PanelType expected = PanelType::Popup;
        if (screens.count(e.name)) expected = PanelType::Screen;
        if (e.name == "None" || e.name == "SdkPlaceHolder") expected = PanelType::None;
        EXPECT_EQ(GameHelper::GetPanelType(e.name), expected) << e.name;
    }
    // Fixed numbers on both sides of the check: the values after the unused 38 must not slide down
    // to fill the gap.
    EXPECT_EQ(static_cast<int>(UiPanelType::SdkPlaceHolder), 62);
    EXPECT_EQ(static_cast<int>(UiPanelType::PopupDishOffer), 39);
    // This name is not one of the enum's, which shows that the layer is worked out from the text
    // alone.
    EXPECT_EQ(GameHelper::GetPanelType("SoftNotice"), PanelType::Notification);
    EXPECT_EQ(GameHelper::GetPanelType("screen"), PanelType::None);  // case counts
}

TEST_F(GUIManagerTest, ReShowingAnOpenPopupKeepsOneEntryMovedLast) {
    AddTemplate(UiPanelType::PopupSetting);
    AddTemplate(UiPanelType::PopupRate);
    CountingPanel* setting = Show(UiPanelType::PopupSetting);
    CountingPanel* rate = Show(UiPanelType::PopupRate);
    ASSERT_TRUE(setting && rate);
    EXPECT_EQ(gui.GetTopPopup(), rate);
    // Showing setting again moves it from below rate to the end of the list, so the list stays at
    // two entries.
    EXPECT_EQ(Show(UiPanelType::PopupSetting), setting);  // one instance per type
    ASSERT_EQ(gui.ShowingPopups().size(), 2u);
    EXPECT_EQ(gui.GetTopPopup(), setting);
    // The last sibling is drawn on top, so the order in the scene has to match the order in the
    // list.
    EXPECT_EQ(setting->GetTransform().SiblingIndex(), setting->GetTransform().Parent()->ChildCount() - 1);
    EXPECT_EQ(setting->appeared, 2);
    EXPECT_EQ(&setting->GetTransform().Parent()->Object(), &gui.layerPopup->Object());
}

TEST_F(GUIManagerTest, AScreenOverAnotherClosesIt) {
    AddTemplate(UiPanelType::MainScreen);
    AddTemplate(UiPanelType::PlayScreen);
    CountingPanel* a = Show(UiPanelType::MainScreen);
    CountingPanel* b = Show(UiPanelType::PlayScreen);
    // The first screen gets a full close, with its disappear step, and leaves the stack; it is not
    // just covered.
    EXPECT_EQ(a->disappeared, 1);
    EXPECT_FALSE(a->Object().ActiveSelf());
    ASSERT_EQ(gui.ScreenStack().size(), 1u);
    EXPECT_EQ(gui.GetCurrentScreen(), b);
    // The current screen shown again is re-initialised, not closed.
    Show(UiPanelType::PlayScreen);
    EXPECT_EQ(b->disappeared, 0);
    EXPECT_EQ(b->appeared, 2);
    // A current screen hidden without closing stays below the new one.
    b->Hide();
    Show(UiPanelType::MainScreen);
    EXPECT_EQ(gui.ScreenStack().size(), 2u);
    EXPECT_EQ(b->disappeared, 0);
}

TEST_F(GUIManagerTest, GoingBackFromTheOnlyScreenShowsTheTitleScreen) {
    AddTemplate(UiPanelType::MainScreen);
    AddTemplate(UiPanelType::PlayScreen);
    CountingPanel* play = Show(UiPanelType::PlayScreen);
    // With nothing below it on the stack, closing the play screen would leave no screen at all, so
    // the manager falls back to MainScreen.
    gui.GoBackLastScreen();
    EXPECT_EQ(play->disappeared, 1);
    auto* title = dynamic_cast<CountingPanel*>(gui.GetCurrentScreen());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->id, UiPanelType::MainScreen);
    // The manager calls OnAppear itself on this path; Show was not used for this panel.
    EXPECT_EQ(title->appeared, 1);
    EXPECT_TRUE(title->Object().ActiveInHierarchy());
}

TEST_F(GUIManagerTest, AQueuedOpenerRunsOnceWhenTheLastPopupCloses) {
    AddTemplate(UiPanelType::PopupSetting);
    AddTemplate(UiPanelType::PopupRate);
    AddTemplate(UiPanelType::PopupDailyReward);
    CountingPanel* setting = Show(UiPanelType::PopupSetting);
    CountingPanel* rate = Show(UiPanelType::PopupRate);
    int runs = 0;
    // Two popups are open, so the opener has to wait for both.
    gui.AddPopupQueue([&] {
        ++runs;
        Show(UiPanelType::PopupDailyReward);
    });
    EXPECT_EQ(runs, 0);
    // setting is still open, so the queue does not move yet.
    rate->Close();
    EXPECT_EQ(runs, 0);
    setting->Close();
    EXPECT_EQ(runs, 1);
    // Closing the popup that the opener showed moves the queue again. The count staying at 1
    // proves the opener was removed when it ran.
    gui.GetTopPopup()->Close();
    setting->Close();  // closing a closed panel does nothing
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(setting->disappeared, 1);
    EXPECT_EQ(gui.QueuedPopups(), 0);
    // With nothing open, a queued opener runs at once.
    gui.AddPopupQueue([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(GUIManagerTest, OpenersThatShowNothingPassTheTurnToTheNext) {
    AddTemplate(UiPanelType::PopupSetting);
    AddTemplate(UiPanelType::PopupRate);
    AddTemplate(UiPanelType::PopupDailyReward);
    CountingPanel* setting = Show(UiPanelType::PopupSetting);
    std::vector<std::string> ran;
    gui.AddPopupQueue([&] { ran.push_back("declines"); });
    // An empty opener is passed over like one that declines and must not stop the turn.
    gui.AddPopupQueue(nullptr);
    gui.AddPopupQueue([&] {
        ran.push_back("queues one and declines");
        // Added while the queue is being worked through, it goes to the back, behind the daily
        // opener that was queued before it.
        gui.AddPopupQueue([&] {
            ran.push_back("rate");
            Show(UiPanelType::PopupRate);
        });
    });
    gui.AddPopupQueue([&] {
        ran.push_back("daily");
        Show(UiPanelType::PopupDailyReward);
    });
    EXPECT_TRUE(ran.empty());
    // One close runs four entries: the first declines, the null is skipped, the third queues
    // another and declines, and daily shows a popup. That leaves the rate opener, hence a queue of
    // 1.
    setting->Close();
    // The first opener that shows a popup ends the turn; the one after it waits for that close.
    EXPECT_EQ(ran, (std::vector<std::string>{"declines", "queues one and declines", "daily"}));
    ASSERT_NE(gui.GetTopPopup(), nullptr);
    EXPECT_EQ(gui.GetTopPopup()->GetId(), UiPanelType::PopupDailyReward);
    EXPECT_EQ(gui.QueuedPopups(), 1);
    gui.GetTopPopup()->Close();
    EXPECT_EQ(ran.back(), "rate");
    EXPECT_EQ(gui.GetTopPopup()->GetId(), UiPanelType::PopupRate);
    // The openers hold references to this test's locals, so the queue should be empty before the
    // test returns.
    EXPECT_EQ(gui.QueuedPopups(), 0);
}

TEST_F(GUIManagerTest, ClosingIsOnceAndPlaysTheCloseSoundOnce) {
    AddTemplate(UiPanelType::PopupSetting);
    CountingPanel* setting = Show(UiPanelType::PopupSetting);
    game.world.Step(4);
    // This is the close that counts; the later Close and the dismissal must add neither a sound
    // nor a disappear step.
    setting->Close();
    game.world.Step(4);
    setting->Close();
    gui.DismissTopPopup();  // nothing open: nothing happens
    game.world.Step();
    const auto* closeClip = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::ClosePopup);
    const auto* openClip = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::OpenPopup);
    EXPECT_EQ(game.PlaysOf(openClip), 1);
    EXPECT_EQ(game.PlaysOf(closeClip), 1);
    EXPECT_EQ(setting->disappeared, 1);
    EXPECT_EQ(gui.GetTopPopup(), nullptr);
}

TEST_F(GUIManagerTest, UnknownTypesAndMissingTemplatesShowNothing) {
    // None and SdkPlaceHolder have no layer to be shown on.
    EXPECT_EQ(gui.NewPanel(UiPanelType::None), nullptr);
    EXPECT_EQ(gui.NewPanel(UiPanelType::SdkPlaceHolder), nullptr);
    // This type does belong to the popup layer, but no template was added for it. The last two
    // checks make sure that no half-built panel is left behind.
    EXPECT_EQ(gui.NewPanel(UiPanelType::PopupSandDiggingUpgrade), nullptr);
    EXPECT_TRUE(gui.ShowingPopups().empty());
    EXPECT_EQ(gui.layerPopup->GetTransform().ChildCount(), 0);
}

TEST_F(GUIManagerTest, TheLastTemplateOfATypeWins) {
    AddTemplate(UiPanelType::PopupRate);
    engine::SceneObject* later = AddTemplate(UiPanelType::PopupRate);
    later->name = "LaterRate";
    // Finding the text at position 0 is a test for a prefix, so the shown copy's name may have
    // something after it.
    EXPECT_EQ(Show(UiPanelType::PopupRate)->Object().name.rfind("LaterRate", 0), 0u);
}

TEST_F(GUIManagerTest, TheTopPanelTakesTapsAndAPopupBlocksTheScreenBelow) {
    // Without the full-screen image, as a HUD would be.
    AddTemplate(UiPanelType::PlayScreen, false);
    AddTemplate(UiPanelType::PopupSetting);
    AddTemplate(UiPanelType::PopupRate);
    CountingPanel* hud = Show(UiPanelType::PlayScreen);
    CountClicks(hud);
    ASSERT_TRUE(game.ui.Tap("btnPlayScreen"));
    EXPECT_EQ(ClicksOn(UiPanelType::PlayScreen), 1);

    CountingPanel* setting = Show(UiPanelType::PopupSetting);
    CountingPanel* rate = Show(UiPanelType::PopupRate);
    CountClicks(setting);
    CountClicks(rate);
    game.ui.Tap("btnPlayScreen");  // all three buttons sit at the centre
    // The tap aims at the play screen's button but lands on whatever is on top there. rate was
    // opened last, so its count goes up and the two below it keep theirs.
    EXPECT_EQ(ClicksOn(UiPanelType::PlayScreen), 1);
    EXPECT_EQ(ClicksOn(UiPanelType::PopupRate), 1);
    EXPECT_EQ(ClicksOn(UiPanelType::PopupSetting), 0);

    rate->Close();
    setting->Close();
    // With both popups closed the same tap reaches the screen again and makes its count 2.
    game.ui.Tap("btnPlayScreen");
    EXPECT_EQ(ClicksOn(UiPanelType::PlayScreen), 2);
}

TEST_F(GUIManagerTest, TheOverlayFollowsTheLoadRelays) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    EXPECT_FALSE(game.ui.IsShown("UILoading"));
    // The manager listens to this relay on the hub; invoking it is enough to bring up the overlay,
    // with its bar back at 0.
    hub->OnStartLoadScene.Invoke();
    EXPECT_TRUE(game.ui.IsShown("UILoading"));
    EXPECT_FLOAT_EQ(game.ui.SliderValue("ProgressBar"), 0);
    hub->OnFinishLoadScene.Invoke();
    EXPECT_FALSE(game.ui.IsShown("UILoading"));
}

TEST_F(GUIManagerTest, TheManagerGoingAfterTheHubLeavesItsLoadListenersSafely) {
    // The hub goes first on purpose. The manager still holds connections to its relays and lets go
    // of them while being destroyed, so the test passes by getting through both calls.
    engine::DestroyImmediate(&EventGlobalManager::Instance()->Object());
    // Its connections find their relays gone instead of touching them (the sanitizer build checks).
    engine::DestroyImmediate(&gui.Object());
}

TEST_F(GUIManagerTest, IndicatorCanvasesAndTheGuiLayersSwitch) {
    gui.ToggleIndicatorCanvases(false);
    EXPECT_FALSE(gui.targetIndicatorCanvas->Enabled());
    EXPECT_FALSE(gui.uiIndicatorCanvas->Enabled());
    // Switches one canvas by itself; the other must keep the state that the joint call gave it.
    gui.ToggleTargetIndicatorCanvas(true);
    EXPECT_TRUE(gui.targetIndicatorCanvas->Enabled());
    EXPECT_FALSE(gui.uiIndicatorCanvas->Enabled());
    // The layers are switched off as a whole, so the panels in them need no change of their own.
    gui.HideGui();
    EXPECT_FALSE(gui.layerPopup->Enabled());
    EXPECT_FALSE(gui.layerScreen->Enabled());
    gui.ShowGui();
    EXPECT_TRUE(gui.layerPopup->Enabled());
}

TEST_F(GUIManagerTest, TextAnimWritesSmallChangesAtOnceAndCountsLargeOnes) {
    engine::SceneObject* obj = engine::CreateObject("Label");
    auto* label = obj->AddComponent<engine::UiText>();
    // No step follows: a change of 10 is written as soon as the routine starts.
    engine::Routines::Start(GUIManager::TextAnim(label, 0, 10));
    EXPECT_EQ(label->Text(), "10");
    engine::Routines::Start(GUIManager::TextAnim(label, 0, 1000));
    game.world.Step();
    // One frame into a change of 1000 the label is still counting; by 0.4 s later it has reached
    // the end.
    EXPECT_NE(label->Text(), "1,000");
    game.world.StepSeconds(0.4);
    // Compared through the same formatter, so the final text must carry its thousands separator.
    EXPECT_EQ(label->Text(), Utils::ToFormatString(int64_t{1000}));
}

}  // namespace
