#include "Scripts/UI/UIPanelOf.h"

#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"
#include "support/GameUi.h"

// A popup written the way every new one is: its class names its type, its appear step takes
// its own argument, and it hears a hub relay while it is open.
class StarsPopup : public UIPanelOf<StarsPopup, UiPanelType::PopupRate> {
public:
    int stars = 0;
    int settingChanges = 0;
    void OnAppear(int shownStars) {
        UIPanel::OnAppear();
        stars = shownStars;
    }
    void RegisterEvent() override {
        ListenWhileOpen(EventGlobalManager::Instance()->OnUpdateSetting, &StarsPopup::Hear);
    }
    void Hear() { ++settingChanges; }
    static void Describe(engine::Fields<StarsPopup>& f) { f.Inherit<UIPanel>(); }

private:
    using UIPanel::OnAppear;
};
ENGINE_REGISTER(StarsPopup);

namespace {

class UIPanelOfTest : public ::testing::Test {
protected:
    UIPanelOfTest() {
        engine::SceneObject* proto = engine::CreateObject("StarsPopup");
        proto->SetActive(false);
        proto->AddComponent<engine::UiRect>();
        proto->AddComponent<StarsPopup>();
        ConfigManager::Instance()->uiConfig->panelInstances.push_back(proto);
    }
    test::GameUi game;
};

TEST_F(UIPanelOfTest, TheClassAloneShowsItsPanelWithItsArgumentsAndNamesItsInstance) {
    EXPECT_EQ(StarsPopup::Instance(), nullptr);
    StarsPopup* popup = StarsPopup::Show(4);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetId(), UiPanelType::PopupRate);
    EXPECT_EQ(popup->stars, 4);
    EXPECT_EQ(game.gui->GetPanel(UiPanelType::PopupRate), popup);
    EXPECT_EQ(game.gui->GetTopPopup(), popup);
    EXPECT_EQ(StarsPopup::Instance(), popup);
    EXPECT_EQ(GUIManager::Show<StarsPopup>(5), popup);  // one instance, shown again
    EXPECT_EQ(popup->stars, 5);
    popup->Close();
    EXPECT_EQ(StarsPopup::Instance(), nullptr);
    // A panel of the same layer with another class is a different panel.
    EXPECT_EQ(PopupNotification::Instance(), nullptr);
    EXPECT_NE(PopupNotification::Show("hi", 1.0f), nullptr);
    EXPECT_EQ(StarsPopup::Instance(), nullptr);
}

TEST_F(UIPanelOfTest, APanelHearsWhatItListensToOnlyWhileOpenAndOncePerRaise) {
    engine::Relay<>& setting = EventGlobalManager::Instance()->OnUpdateSetting;
    StarsPopup* popup = StarsPopup::Show(1);
    StarsPopup::Show(2);  // registering again while open adds no second listener
    setting.Invoke();
    EXPECT_EQ(popup->settingChanges, 1);
    popup->Close();
    setting.Invoke();
    EXPECT_EQ(popup->settingChanges, 1);
    StarsPopup::Show(3);
    setting.Invoke();
    EXPECT_EQ(popup->settingChanges, 2);
}

}  // namespace
