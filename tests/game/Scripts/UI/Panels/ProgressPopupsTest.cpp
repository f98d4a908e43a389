/*
 * Opens the milestone list, the baby growth popup and the clothes popup over the HUD, and compares
 * what they show with what they write to the player's data. The fixture brings up the HUD first,
 * so its button and reward counters exist before a popup opens, and it counts claim events from
 * the shared event hub. A test writes the player's data directly, opens a popup, then reads its
 * widgets and the data again after claiming or closing. Rewards are measured as a difference from
 * a value read just before, so the starting money does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/BabyGrowController.h"
#include "Scripts/UI/Hud/LevelProgressButton.h"
#include "Scripts/UI/Panels/LevelProgressCellView.h"
#include "Scripts/UI/Panels/LevelProgressScroller.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupBabyGrow.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "Scripts/UI/Panels/PopupLevelProgress.h"
#include "Scripts/UI/Preview/CharacterPreviewController.h"
#include "Scripts/UI/RewardController.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiTexture.h"
#include "support/GameUi.h"

namespace {

// The game's UI and HUD from its content, with its milestone ladders (stars: 5, 10, 15, 20, 30).
class ProgressPopupsTest : public ::testing::Test {
protected:
    // The game member is built before this body runs, so the UI already stands when the HUD is
    // shown. The listener adds to claims, which lets a test tell one claim from two even if the
    // money were right.
    ProgressPopupsTest() {
        gm = GameManager::Instance();
        hud = PlayScreen::Show();
        hub = EventGlobalManager::Instance();
        hub->onClaimMilestoneReward.Add(this, [this] { ++claims; });
    }
    GameData::UserData& User() { return gm->data.user; }
    const LevelProgressGroupConfig& Stars() { return *ConfigManager::Instance()->gameCfg->levelProgressGroupConfig; }
    const ProgressMilestonesConfig& Growth() {
        return *ConfigManager::Instance()->gameCfg->gameplayConfig->progressConfig;
    }

    // Declared first, so among these members it is built first and destroyed last; the pointers
    // below are borrowed from it or from singletons.
    test::GameUi game;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
    EventGlobalManager* hub = nullptr;
    int claims = 0;
};

// The ladder's numbers are steps, not running totals: 17 stars cover 5 and then 10, and the 2 left
// over count towards the third step's 15.
TEST_F(ProgressPopupsTest, TheHudButtonOpensTheMilestonesWhereAReachedOneIsClaimedOnce) {
    User().star = 17;  // the first two reached, the third 2 of 15 in
    User().claimedRewardLevelProgress = {};
    // The stars went straight into the data without an event, so the HUD is switched off and on to
    // run its enable code again with the new count.
    hud->Object().SetActive(false);
    hud->Object().SetActive(true);
    LevelProgressButton* button = hud->Object().GetComponentInChildren<LevelProgressButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->notif->ActiveSelf());
    ASSERT_TRUE(game.ui.Click("LevelProgress"));
    PopupLevelProgress* popup = PopupLevelProgress::Instance();
    ASSERT_NE(popup, nullptr);
    const auto& cells = popup->levelProgressScroller->Cells();
    ASSERT_EQ(cells.size(), Stars().milestones.size());

    struct Case {
        bool claimable, locked;
        float progress;
    };
    // One row per step. The third is neither claimable nor locked because it is the one in
    // progress; the later ones are locked at 0 although stars have been earned.
    const std::vector<Case> want = {{true, false, 1}, {true, false, 1}, {false, false, 2 / 15.0f},
                                    {false, true, 0}, {false, true, 0}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->claimButton->ActiveSelf(), want[i].claimable) << i;
        EXPECT_EQ(cells[i]->locked->ActiveSelf(), want[i].locked) << i;
        EXPECT_NEAR(cells[i]->progress->Value(), want[i].progress, 1e-5f) << i;
    }
    EXPECT_EQ(cells[2]->starRequiredText->Text(), "30");  // 5 + 10 + 15

    // The first pays its money once; the dot stays while the second waits.
    const int money = User().money;
    // The second call is deliberate. The claim button is hidden after the first, so calling the
    // method directly tests that the claim itself refuses to pay twice.
    cells[0]->ClaimReward();
    cells[0]->ClaimReward();
    EXPECT_EQ(User().money, money + Stars().milestones[0]->rewardData.quantity);
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(cells[0]->claimed->ActiveSelf());
    EXPECT_FALSE(cells[0]->claimButton->ActiveSelf());
    EXPECT_TRUE(button->notif->ActiveSelf());
    // The second reward is paid in stars, the same count that the ladder measures, so it is read
    // afresh here. The dot goes out because no further step is waiting to be claimed.
    const int stars = User().star;
    cells[1]->ClaimReward();
    EXPECT_EQ(User().star, stars + Stars().milestones[1]->rewardData.quantity);
    EXPECT_FALSE(button->notif->ActiveSelf());
    // Claims are stored as zero-based milestone indexes.
    EXPECT_EQ(User().claimedRewardLevelProgress, (std::vector<int>{0, 1}));

    // Open, gains fly to the popup's counters; closed, to the HUD's again.
    RewardController* rewards = RewardController::Instance();
    EXPECT_EQ(rewards->starClaimFx.Get(), popup->starClaimFx.Get());
    popup->Close();
    EXPECT_EQ(rewards->starClaimFx.Get(), hud->starClaimFx.Get());
    EXPECT_EQ(rewards->moneyClaimFx.Get(), hud->moneyClaimFx.Get());
}

TEST_F(ProgressPopupsTest, TheBabyGrowPopupGrantsAReachedStageOnceAndClearsTheWaitingFlagOnClose) {
    auto* grow = game.world.Scene().CreateObject("Baby grow")->AddComponent<BabyGrowController>();
    // Raised by hand, so that finding it lowered later shows that closing the popup did it.
    grow->ProcessLevelIncrease = true;
    const ProgressMilestoneData& first = Growth().milestones[0];
    const int money = User().money;
    PopupBabyGrow* popup = PopupBabyGrow::Show(false, &first);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->progress->ActiveSelf());
    EXPECT_TRUE(popup->complete->ActiveSelf());
    EXPECT_EQ(popup->newTitle->Text(), first.title);
    // The reward is paid when the popup is shown. The same sum is checked again after closing,
    // which must not pay a second time.
    EXPECT_EQ(User().money, money + first.rewards[0].quantity);
    popup->Close();
    EXPECT_FALSE(grow->ProcessLevelIncrease);
    EXPECT_EQ(User().money, money + first.rewards[0].quantity);

    // The progress view: the stage being reached, the one before it, and how far.
    User().progressCollectible = first.collectibleAmount + 5;
    popup = PopupBabyGrow::Show(true, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->progress->ActiveSelf());
    EXPECT_EQ(popup->currentMilestoneTitle->Text(), Growth().milestones[1].title);
    EXPECT_TRUE(popup->previousStage->ActiveSelf());
    EXPECT_EQ(popup->prevMilestoneTitle->Text(), first.title);
    // The slider counts from the previous stage: first amount + 5 collected leaves 5, divided by
    // the second stage's own amount.
    EXPECT_NEAR(popup->slider->Value(), 5.0f / Growth().milestones[1].collectibleAmount, 1e-5f);
    EXPECT_EQ(User().money, money + first.rewards[0].quantity);  // shown, not granted
}

TEST_F(ProgressPopupsTest, TheClothesPopupWithAPreviewShowsTheCharacterUntilItCloses) {
    // The popup is not given this stand, so it has to find the one in the scene by itself.
    engine::SceneObject* stand = game.world.Build(std::string(R"({"template": "preview/CharacterPreview.json"})"));
    auto* preview = stand->GetComponent<CharacterPreviewController>();
    ASSERT_NE(preview, nullptr);
    engine::SceneObject* father = nullptr;
    ASSERT_TRUE(preview->previewCharacters.TryGetValue(CharacterId::Father, father));

    PopupChangeClothes* popup = PopupChangeClothes::Show(CharacterId::Father, nullptr, nullptr, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(preview->previewCamera->ActiveSelf());
    // Checked through the hierarchy because a model can be active itself and still be hidden by an
    // inactive parent.
    EXPECT_TRUE(father->ActiveInHierarchy());
    EXPECT_TRUE(popup->previewArea->ActiveSelf());
    auto* picture = popup->previewArea->GetComponentInChildren<engine::UiTexture>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->runtimeTexture.Get(), preview->PreviewTexture());
    // Two null textures would pass the comparison above, so this rules that out.
    EXPECT_NE(preview->PreviewTexture(), nullptr);
    popup->Close();
    EXPECT_FALSE(preview->previewCamera->ActiveSelf());
    EXPECT_FALSE(father->ActiveInHierarchy());

    // Without a preview (the family's own wishes) the stand stays off.
    popup = PopupChangeClothes::Show(CharacterId::Father, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(preview->previewCamera->ActiveSelf());
    EXPECT_FALSE(popup->previewArea->ActiveSelf());
    popup->Close();
}

}  // namespace
