/*
 * Checks the HUD: its fades, the control tutorial, quest payouts, the context buttons and the
 * prank bar. The fixture creates the quest manager and the indicator layer first and then shows
 * the HUD over a fresh save, which brings up the control tutorial. The tests change shared state,
 * such as the saved user data, the quest manager's event or the interaction data, and read the
 * outcome from the HUD's groups and buttons. Fades run on game time, so their results are read
 * only after the clock has been advanced.
 */
#include "Scripts/UI/Panels/PlayScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/Hud/InteractPanel.h"
#include "Scripts/UI/Hud/PrankProgress.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Panels/PopupQuestComplete.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

// The game's HUD from its content over a fresh save, with a quest manager and a world-indicator
// layer as the gameplay scene has them.
class PlayScreenTest : public ::testing::Test {
protected:
    PlayScreenTest() {
        // The switch is static and would outlive a test that turns it on, so it is cleared both
        // here and in the destructor.
        RemoteConfigManager::showTutTapTargetIndicator = false;
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        gm = GameManager::Instance();
        // Its one indicator button covers the screen, as one may lie over the stick or the pad.
        game.world.Build(std::string(R"({"id": "layer", "name": "WorldIndicators", "components": [{"type": "UiRect"},
            {"type": "UiCanvas"}, {"type": "UiGroup", "blocksRaycasts": true},
            {"type": "TargetIndicatorManager", "MainCanvasGroup": {"$ref": "layer/UiGroup"}}],
            "children": [{"name": "btnIndicator", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "UiImage", "color": [1, 1, 1, 0]}, {"type": "UiButton"}]}]})"));
        // Shown last, so that the quest manager and the indicator layer already exist when the HUD
        // comes up.
        hud = PlayScreen::Show();
    }
    ~PlayScreenTest() override { RemoteConfigManager::showTutTapTargetIndicator = false; }

    QuestConfig* Quest(const std::string& name) {
        return game.world.Runtime().GetContent().Load<QuestConfig>("quests/level1.json#" + name);
    }
    // A missing group reads as -1, which is none of the alphas expected here, so an equality check
    // fails instead of dereferencing null.
    static float Alpha(const engine::Ref<engine::UiGroup>& group) { return group ? group->alpha : -1; }

    test::GameUi game;
    QuestManager* quests = nullptr;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
};

TEST_F(PlayScreenTest, EveryShowResetsTheContextButtonsAndTakesTheEffectsBack) {
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(PlayScreen::Instance(), hud);
    InteractPanel* panel = hud->interactPanel.Get();
    ASSERT_NE(panel, nullptr);
    // Spoils the state first, with the buttons switched on and the effects unset, so that the
    // checks pass only if the second Show restores it.
    for (engine::SceneObject* button : {panel->throwButton, panel->dropButton, panel->generalCustomizeSkinButton}) {
        ASSERT_NE(button, nullptr);
        button->SetActive(true);
    }
    RewardController* rewards = RewardController::Instance();
    rewards->moneyClaimFx = nullptr;
    rewards->starClaimFx = nullptr;
    // The HUD is already up. Showing it again returns the same object but still has to run the
    // whole reset.
    EXPECT_EQ(PlayScreen::Show(), hud);
    for (engine::SceneObject* button : {panel->throwButton, panel->dropButton, panel->generalCustomizeSkinButton}) {
        EXPECT_FALSE(button->ActiveSelf()) << button->name;
    }
    EXPECT_EQ(rewards->moneyClaimFx.Get(), hud->moneyClaimFx.Get());
    EXPECT_EQ(rewards->starClaimFx.Get(), hud->starClaimFx.Get());
    EXPECT_TRUE(hud->joystick->Enabled());
    EXPECT_TRUE(hud->touchPad->Enabled());
}

TEST_F(PlayScreenTest, TheFirstTouchEndsTheControlTutorialAndFadesTheHudIn) {
    // The fresh save has this flag unset, which is why the fixture's Show put the tutorial up.
    ASSERT_FALSE(gm->data.user.controlTutFinished);
    EXPECT_TRUE(hud->controlTutCanvasGroup->Object().ActiveSelf());
    EXPECT_EQ(Alpha(hud->controlTutCanvasGroup), 1);
    EXPECT_EQ(Alpha(hud->questCanvasGroup), 0);
    // Checked apart from the alpha, because an invisible element can still catch a touch, as the
    // transparent indicator button would.
    EXPECT_FALSE(hud->questCanvasGroup->blocksRaycasts);
    EXPECT_EQ(Alpha(hud->menuCanvasGroup), 0);
    EXPECT_EQ(Alpha(hud->controlCanvasGroup), 0);
    engine::UiGroup* layer = TargetIndicatorManager::Instance()->MainCanvasGroup.Get();
    EXPECT_FALSE(layer->blocksRaycasts);

    // The invisible indicator over the pad lets the touch through.
    game.ui.TapAt(test::UiHarness::CenterOf(hud->touchPad->Object()));
    EXPECT_TRUE(gm->data.user.controlTutFinished);
    // The indicators can catch touches again as soon as the tutorial ends, before any fade has
    // run.
    EXPECT_TRUE(layer->blocksRaycasts);
    game.ui.AdvanceGame(0.15);
    EXPECT_EQ(Alpha(hud->questCanvasGroup), 0);  // waits out 0.3 s while the overlay fades
    EXPECT_LT(Alpha(hud->controlTutCanvasGroup), 1);
    // 0.15 + 0.6 = 0.75 s after the touch, which covers the 0.3 s wait and the fade that follows
    // it.
    game.ui.AdvanceGame(0.6);
    EXPECT_FALSE(hud->controlTutCanvasGroup->Object().ActiveSelf());
    for (const auto& group : {hud->questCanvasGroup, hud->menuCanvasGroup, hud->controlCanvasGroup}) {
        EXPECT_EQ(Alpha(group), 1);
    }
    EXPECT_TRUE(hud->questCanvasGroup->blocksRaycasts);
    EXPECT_TRUE(hud->menuCanvasGroup->blocksRaycasts);
    // The remote switch is off: no tutorial target.
    game.ui.AdvanceGame(2.5);
    EXPECT_EQ(game.gui->TutIndicator(), nullptr);
    EXPECT_FALSE(game.gui->fadeOverlay->ActiveSelf());
}

TEST_F(PlayScreenTest, WithTheTutorialDoneAShowIsAtOnceAndATouchChangesNothing) {
    gm->data.user.controlTutFinished = true;
    // The fixture's Show ran with the flag unset and left the tutorial up, so the HUD has to be
    // shown again to take the new value.
    PlayScreen::Show();
    EXPECT_FALSE(hud->controlTutCanvasGroup->Object().ActiveSelf());
    EXPECT_EQ(Alpha(hud->questCanvasGroup), 1);
    // A value that neither end of a fade would leave behind: if the touch started one, the alpha
    // would have moved off 0.5 a second later.
    hud->questCanvasGroup->alpha = 0.5f;
    game.ui.TapAt(test::UiHarness::CenterOf(hud->joystick->Object()));
    game.ui.AdvanceGame(1);
    EXPECT_EQ(Alpha(hud->questCanvasGroup), 0.5f);
}

TEST_F(PlayScreenTest, ACompletedQuestPaysItsMoneyAndStarsOnlyWithAMoneyReward) {
    const auto* openSound = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::OpenPopup);
    // A sound plays at most once in AudioAssistant::MixBufferClearDelay: the shows below are
    // further apart.
    game.ui.AdvanceGame(0.1);
    // Later counts are relative to this one, so sounds played while the fixture started up do not
    // matter.
    const int opened = game.PlaysOf(openSound);
    QuestConfig* quest = Quest("make_milk");
    ASSERT_NE(quest, nullptr);
    // The test edits the loaded quest in place, so the original reward is kept here to be put back
    // for the second half.
    const int reward = quest->MoneyReward;
    ASSERT_GE(reward, 1);
    const int stars = ConfigManager::Instance()->gameCfg->extraFeatureConfig->questStarReward;

    // Without a money reward the banner and its sound still come, but the stars are held back too,
    // although their number comes from a separate setting.
    quest->MoneyReward = 0;
    hud->OnQuestComplete(quest);
    ASSERT_NE(PopupQuestComplete::Instance(), nullptr);
    EXPECT_EQ(game.ui.Text("txtQuestName"), "Make milk for the baby");
    EXPECT_EQ(game.PlaysOf(openSound), opened + 1);
    EXPECT_EQ(gm->data.user.money, 0);
    EXPECT_EQ(gm->data.user.star, 0);
    EXPECT_EQ(hud->moneyClaimFx->claims, 0);

    quest->MoneyReward = reward;
    game.ui.AdvanceGame(0.1);
    quests->onCompleteQuest.Invoke(quest);  // as the quest manager announces it
    EXPECT_EQ(game.PlaysOf(openSound), opened + 2);
    EXPECT_EQ(gm->data.user.money, reward);
    EXPECT_EQ(gm->data.user.star, stars);
    EXPECT_EQ(hud->moneyClaimFx->lastValue, reward);
    EXPECT_EQ(hud->starClaimFx->lastValue, stars);
}

TEST_F(PlayScreenTest, SetActiveAlphaFadesTheWholeHudAndItsTaps) {
    hud->SetActiveAlpha(false);
    // This switches within the call itself, ahead of the fade, so a HUD that is still fading out
    // takes no taps. On the way back it is restored just as early.
    EXPECT_FALSE(hud->canvasGroup->interactable);
    game.ui.AdvanceGame(0.25);
    EXPECT_EQ(Alpha(hud->canvasGroup), 0);
    hud->SetActiveAlpha(true);
    EXPECT_TRUE(hud->canvasGroup->interactable);
    // 0.1 s lands inside the fade, and 0.1 + 0.15 = 0.25 s reaches its end.
    game.ui.AdvanceGame(0.1);
    EXPECT_GT(Alpha(hud->canvasGroup), 0);
    EXPECT_LT(Alpha(hud->canvasGroup), 1);
    game.ui.AdvanceGame(0.15);
    EXPECT_EQ(Alpha(hud->canvasGroup), 1);
}

// The HUD over a scene without world indicators (a menu, a minigame) makes no indicator manager.
TEST(PlayScreenWithoutIndicatorsTest, ShowingAndFadingTheHudMakesNoIndicatorManager) {
    test::GameUi game;
    PlayScreen* hud = PlayScreen::Show();
    ASSERT_NE(hud, nullptr);
    hud->SetActiveAlpha(false);
    hud->SetActiveAlpha(true);
    game.ui.AdvanceGame(0.3);
    // Searches for the component itself as well as asking HasInstance, so a manager made by either
    // fade would be found.
    EXPECT_EQ(engine::FindFirst<TargetIndicatorManager>(), nullptr);
    EXPECT_FALSE(TargetIndicatorManager::HasInstance());
}

TEST_F(PlayScreenTest, ClosingTheHudSwitchesItsControlsOffAndStopsPaying) {
    hud->Close();
    EXPECT_EQ(PlayScreen::Instance(), nullptr);
    EXPECT_FALSE(hud->joystick->Enabled());
    EXPECT_FALSE(hud->touchPad->Enabled());
    // This quest has a reward of at least 1, as the payout test asserts, so money left at 0 means
    // the closed HUD no longer answers the event.
    quests->onCompleteQuest.Invoke(Quest("make_milk"));
    EXPECT_EQ(gm->data.user.money, 0);
}

TEST_F(PlayScreenTest, WithTheRemoteSwitchOnTheFirstIndicatorIsLitTwoSecondsAfterTheFirstTouch) {
    RemoteConfigManager::showTutTapTargetIndicator = true;
    // The camera, the target and its indicator are set up and given two frames before the touch,
    // so that there is an indicator for the tutorial to light.
    engine::SceneObject* cam = engine::CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    engine::SceneObject* target = game.world.Build(std::string(R"({"name": "Bottle", "components": [
        {"type": "IndicatorTarget", "indicatorTemplate": {"$template": "ui/WorldIndicator.json"}}]})"));
    target->GetTransform().SetPosition({0, 0, 5});
    target->GetComponent<IndicatorTarget>()->SetIndicator(true);
    game.ui.Frames(2);
    engine::UiGroup* layer = TargetIndicatorManager::Instance()->MainCanvasGroup.Get();

    game.ui.TapAt(test::UiHarness::CenterOf(hud->touchPad->Object()));
    EXPECT_FALSE(layer->interactable);
    // 1.5 s falls short of the two-second delay, and 1.5 + 0.6 = 2.1 s passes it.
    game.ui.AdvanceGame(1.5);
    EXPECT_EQ(game.gui->TutIndicator(), nullptr);
    game.ui.AdvanceGame(0.6);
    // The layer refuses taps from the first touch until the target is lit, and only then takes
    // them again.
    EXPECT_TRUE(layer->interactable);
    EXPECT_NE(game.gui->TutIndicator(), nullptr);
    EXPECT_TRUE(game.gui->fadeOverlay->ActiveSelf());
}

TEST_F(PlayScreenTest, TheContextButtonsFollowTheSharedInteractionState) {
    InteractData* data = InteractData::FromContent(game.world.Runtime().GetContent());
    ASSERT_NE(data, nullptr);
    InteractPanel* panel = hud->interactPanel.Get();
    // Set before the repeated Show, which brings the context buttons into line with the saved
    // flag.
    gm->data.user.doneFirstOnboarding = true;
    PlayScreen::Show();
    EXPECT_TRUE(panel->selfieGroup->ActiveSelf());
    EXPECT_FALSE(panel->generalCustomizeSkinButton->ActiveSelf());

    data->SetFocusItem(nullptr, HighlightInteract::None);  // raised on the channel the HUD hears
    EXPECT_TRUE(panel->generalCustomizeSkinButton->ActiveSelf());
    for (engine::SceneObject* button : {panel->throwButton, panel->dropButton, panel->customizeSkinButton,
                                        panel->changeClothesButton, panel->drinkButton, panel->prankProgressGroup}) {
        EXPECT_FALSE(button->ActiveSelf()) << button->name;
    }
    // With nothing in focus the interact button is dimmed to a set alpha, not switched off like
    // the buttons above.
    EXPECT_FLOAT_EQ(panel->buttonInteractFade->alpha, panel->notInteractFadeValue);

    // The area flag swaps two groups, prank progress in and selfie out, and clearing it swaps them
    // back.
    data->SetIsInNeighbourArea(true);
    EXPECT_TRUE(panel->prankProgressGroup->ActiveSelf());
    EXPECT_FALSE(panel->selfieGroup->ActiveSelf());
    data->SetIsInNeighbourArea(false);
    EXPECT_FALSE(panel->prankProgressGroup->ActiveSelf());
    EXPECT_TRUE(panel->selfieGroup->ActiveSelf());

    panel->HandleInteractDelay(1, 4);
    // With 1 of 4 gone, 1 - 1 / 4 = 0.75 of the icon is still filled.
    EXPECT_FLOAT_EQ(panel->interactDelayIcon->FillAmount(), 0.75f);
}

TEST_F(PlayScreenTest, ThePrankBarShowsTheSavedPointsAndPaysNothingAtTheWrap) {
    InteractPanel* panel = hud->interactPanel.Get();
    // Set before the group is activated, because the bar takes up the saved points at that moment:
    // 8 / 10 = 0.8.
    gm->data.user.prankPoint = 8;
    panel->prankProgressGroup->SetActive(true);
    auto* bar = panel->prankProgressGroup->GetComponent<PrankProgress>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillImage->FillAmount(), 0.8f);
    // Taken before the wrap, so that a payment by the bar on top of the game manager's ten would
    // show up in the difference.
    const int stars = gm->data.user.star;
    gm->AddPrankPoint(3);  // wraps to 1: the game manager's ten stars, nothing from the bar
    game.ui.AdvanceGame(0.1);
    EXPECT_GT(bar->fillImage->FillAmount(), 0.8f);  // on its way to the top first
    game.ui.AdvanceGame(1);
    // 8 + 3 = 11 wraps at 10 and leaves 1, so once the bar has run to the top it settles at 1 / 10
    // = 0.1.
    EXPECT_NEAR(bar->fillImage->FillAmount(), 0.1f, 1e-4);
    EXPECT_EQ(gm->data.user.star, stars + 10);
    // Takes the one remaining point, 1 - 1 = 0, so the bar runs down to empty without a wrap.
    gm->PunishPrankPoint(1);
    game.ui.AdvanceGame(0.5);
    EXPECT_NEAR(bar->fillImage->FillAmount(), 0.0f, 1e-4);
}

}  // namespace
