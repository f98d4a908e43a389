/*
 * Checks two notices that close by themselves: a toast that counts its duration in unscaled time,
 * and a no-connection notice that counts three seconds of game time. Showing either again while it
 * is up keeps a single popup and restarts its countdown. A closing notice stays active until its
 * exit has played, so the tests wait kExitTime more before they expect it hidden.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/UI/Panels/PopupNoInternet.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/core/Time.h"
#include "support/GameUi.h"

namespace {

// Longer than the exits the notices' templates play before they hide.
constexpr double kExitTime = 0.4;

class NoticesTest : public ::testing::Test {
protected:
    test::GameUi game;
    UIPanel* Panel(UiPanelType t) { return game.gui->GetPanel(t); }
};

TEST_F(NoticesTest, TheToastShowsItsMessageForItsDurationInUnscaledTime) {
    engine::Time::SetTimeScale(0);
    PopupNotification::Show("Not enough money", 2);
    EXPECT_EQ(game.ui.Text("txtMessage"), "Not enough money");
    // 1.9 s falls just short of the 2 s duration and the next 0.2 s passes it, so the check does
    // not hang on one exact frame.
    game.ui.AdvanceUnscaled(1.9);
    EXPECT_TRUE(game.ui.IsShown("txtMessage"));
    game.ui.AdvanceUnscaled(0.2);
    EXPECT_EQ(game.gui->GetTopPopup(), nullptr);
    game.ui.AdvanceUnscaled(kExitTime);  // it fades out before it hides
    EXPECT_FALSE(Panel(UiPanelType::PopupNotification)->Object().ActiveSelf());
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(NoticesTest, ASecondToastReplacesTheTextAndRestartsTheCountdown) {
    PopupNotification::Show("A", 2);
    game.world.StepSeconds(1);
    PopupNotification::Show("B", 2);
    EXPECT_EQ(game.ui.Text("txtMessage"), "B");
    EXPECT_EQ(game.gui->ShowingPopups().size(), 1u);
    // This is 1 + 1.9 = 2.9 s after the first show, so the toast is still up only because the
    // second show restarted the count.
    game.world.StepSeconds(1.9);
    EXPECT_TRUE(game.ui.IsShown("txtMessage"));
    game.world.StepSeconds(0.2 + kExitTime);
    EXPECT_FALSE(game.ui.IsShown("txtMessage"));
}

TEST_F(NoticesTest, TheNoConnectionNoticeShownTwiceClosesOnceThreeSecondsAfterTheLast) {
    int closes = 0;
    PopupNoInternet::Show();
    UIPanel* notice = Panel(UiPanelType::PopupNoInternet);
    ASSERT_NE(notice, nullptr);
    game.world.StepSeconds(2);
    PopupNoInternet::Show();
    EXPECT_EQ(game.gui->ShowingPopups().size(), 1u);
    const auto* closeClip = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::ClosePopup);
    game.world.StepSeconds(2.9);
    EXPECT_TRUE(notice->Object().ActiveSelf());
    game.world.StepSeconds(0.2 + kExitTime);
    EXPECT_FALSE(notice->Object().ActiveSelf());
    // Leaves time for a stray second close to play its sound before the plays are counted.
    game.world.StepSeconds(3);
    closes = game.PlaysOf(closeClip);
    EXPECT_EQ(closes, 1);
}

TEST_F(NoticesTest, TheNoConnectionNoticeCountsGameTimeAndItsButtonClosesIt) {
    PopupNoInternet::Show();
    engine::Time::SetTimeScale(0);
    // Longer than the notice's three seconds, but at time scale 0 no game time passes, so the
    // button is still there to tap.
    game.ui.AdvanceUnscaled(4);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(game.ui.IsShown("btnClose"));
    EXPECT_TRUE(game.ui.Tap("btnClose"));
    EXPECT_EQ(game.PlaysOf(ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::Button)), 1);
    game.ui.AdvanceGame(kExitTime);
    EXPECT_FALSE(game.ui.IsShown("btnClose"));
    EXPECT_EQ(game.gui->GetTopPopup(), nullptr);
}

}  // namespace
