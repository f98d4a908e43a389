/*
 * Shows the growth popup in one of two modes, chosen by the isProgress argument of OnAppear.
 * Progress mode only reads the user's progressCollectible total and looks it up in the milestone
 * ladder; the milestone argument is not used there. Result mode needs that argument and grants its
 * rewards, so opening it changes the game's state. In both modes OnDisappear clears
 * ProcessLevelIncrease on the BabyGrowController.
 */
#include "Scripts/UI/Panels/PopupBabyGrow.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/BabyGrowController.h"
#include "engine/content/Fields.h"

namespace {
// Gives null when a link of the config chain is missing; InitProgress then shows a full bar and no
// previous stage.
const ProgressMilestonesConfig* Ladder() {
    ConfigManager* cfg = ConfigManager::TryInstance();
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    return cfg->gameCfg->gameplayConfig->progressConfig;
}
}  // namespace

void PopupBabyGrow::OnAppear(bool isProgress, const ProgressMilestoneData* milestone) {
    UIPanel::OnAppear();
    Init(isProgress, milestone);
}

void PopupBabyGrow::Init(bool isProgress, const ProgressMilestoneData* milestone) {
    _isProgress = isProgress;
    if (progress) progress->SetActive(isProgress);
    if (complete) complete->SetActive(!isProgress);
    if (isProgress) {
        InitProgress();
    } else {
        InitComplete(milestone);
    }
}

void PopupBabyGrow::InitProgress() {
    const ProgressMilestonesConfig* ladder = Ladder();
    GameManager* gm = Gm();
    const int total = gm ? gm->data.user.progressCollectible : 0;
    int within = 0;
    // The call also fills within, the part of the total that counts towards this stage.
    const ProgressMilestoneData* current = ladder ? ladder->GetCurrentMilestone(total, within) : nullptr;
    if (current) {
        if (currentMilestoneTitle) currentMilestoneTitle->SetText(current->title);
        if (currentMilestoneStageIcon) currentMilestoneStageIcon->sprite = current->icon;
        if (slider) {
            // With 5 of 20 collected for the stage the slider stands at 0.25; a stage that needs
            // nothing counts as full, which also avoids dividing by zero.
            slider->SetValue(current->collectibleAmount > 0 ? static_cast<float>(within) / current->collectibleAmount
                                                            : 1.0f);
        }
    } else if (slider) {
        // No current stage, or no ladder at all, shows a full bar; the title and the icon keep
        // what they had.
        slider->SetValue(1);
    }
    const ProgressMilestoneData* previous = nullptr;
    const bool hasPrevious = ladder && ladder->TryPreviousMilestone(total, previous) && previous;
    if (previousStage) previousStage->SetActive(hasPrevious);
    if (hasPrevious) {
        if (prevMilestoneTitle) prevMilestoneTitle->SetText(previous->title);
        if (preMilestoneStageIcon) preMilestoneStageIcon->sprite = previous->icon;
    }
}

void PopupBabyGrow::InitComplete(const ProgressMilestoneData* milestone) {
    // Without a milestone there is nothing to grant: the panel stays open with its title unchanged
    // and plays no sound.
    if (!milestone) {
        QLDebug::Log("Missing milestone data");
        return;
    }
    if (newTitle) newTitle->SetText(milestone->title);
    // This runs on each result-mode show and no record of it is kept here, so open the popup only
    // once for a milestone reached.
    for (const RewardData& reward : milestone->rewards) reward.OnClaimReward();
    AudioAssistant::Shot(TypeSound::BabyGrow);
}

void PopupBabyGrow::OnDisappear() {
    UIPanel::OnDisappear();
    if (BabyGrowController* grow = BabyGrowController::Instance()) grow->ProcessLevelIncrease = false;
}

void PopupBabyGrow::Describe(engine::Fields<PopupBabyGrow>& f) {
    f.Inherit<UIPanel>();
    using P = PopupBabyGrow;
    f("progress", &P::progress)("complete", &P::complete)("previousStage", &P::previousStage);
    f("prevMilestoneTitle", &P::prevMilestoneTitle)("preMilestoneStageIcon", &P::preMilestoneStageIcon);
    f("currentMilestoneTitle", &P::currentMilestoneTitle)("currentMilestoneStageIcon", &P::currentMilestoneStageIcon);
    f("slider", &P::slider)("newTitle", &P::newTitle);
}

ENGINE_REGISTER(PopupBabyGrow);
