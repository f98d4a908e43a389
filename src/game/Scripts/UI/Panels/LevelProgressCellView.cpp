/*
 * Draws one milestone from the row it is given and pays its reward. SetData compares the
 * milestone's index with that of the milestone being filled: a lower one is reached, a higher one
 * is locked, an equal one shows partial progress. For a reached one, the user's
 * claimedRewardLevelProgress list decides between the claim button and the claimed mark.
 * ClaimReward works on the index and reward that SetData stored, so SetData has to run first.
 */
#include "Scripts/UI/Panels/LevelProgressCellView.h"

#include <algorithm>
#include <string>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Panels/LevelProgressScroller.h"
#include "engine/content/Fields.h"

namespace {
void Show(engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
}  // namespace

void LevelProgressCellView::SetData(const LevelProgressMilestoneData& data) {
    const LevelProgressMilestoneConfig* m = data.milestoneConfig;
    if (!m) return;
    _milestoneIndex = m->index;
    _rewardData = m->rewardData;
    if (rewardIcon && _rewardData.reward) rewardIcon->sprite = _rewardData.reward->Icon();
    ConfigManager* cfg = Cfg();
    const LevelProgressGroupConfig* group = cfg && cfg->gameCfg ? cfg->gameCfg->levelProgressGroupConfig : nullptr;
    if (starRequiredText && group) {
        starRequiredText->SetText(Utils::ToFormatString(static_cast<int64_t>(group->GetTotalStarRequiredForMilestone(m))));
    }
    // All three marks are cleared first, so a cell that is given new data keeps none from its last
    // state.
    Show(claimed, false);
    Show(claimButton, false);
    Show(locked, false);
    Show(home, _milestoneIndex == 0);
    if (descriptionText) {
        const std::string text = m->descriptionLs.Get();
        // A milestone without text of its own shows its reward quantity instead.
        descriptionText->SetText(text.empty() ? Utils::ToFormatString(static_cast<int64_t>(_rewardData.quantity)) : text);
    }
    GameManager* gm = Gm();
    if (_milestoneIndex < data.currentMilestoneIndex) {
        if (progress) progress->SetValue(1);
        const std::vector<int>* done = gm ? &gm->data.user.claimedRewardLevelProgress : nullptr;
        if (done && std::find(done->begin(), done->end(), _milestoneIndex) != done->end()) {
            ShowClaimed();
        } else {
            Show(claimButton, true);
        }
    } else if (_milestoneIndex > data.currentMilestoneIndex) {
        if (progress) progress->SetValue(0);
        Show(locked, true);
    } else {
        int stars = 0;
        if (group) group->GetCurrentMilestone(stars);
        // With 4 stars towards a milestone that needs 10 the bar stands at 0.4; the cast makes
        // this a float division. A milestone that needs no stars gives 0 and is never divided by
        // zero.
        if (progress) progress->SetValue(m->starRequired > 0 ? static_cast<float>(stars) / m->starRequired : 0.0f);
    }
}

void LevelProgressCellView::ShowClaimed() {
    Show(claimButton, false);
    Show(claimed, true);
}

void LevelProgressCellView::ClaimReward() {
    GameManager* gm = Gm();
    if (!gm) return;
    std::vector<int>& done = gm->data.user.claimedRewardLevelProgress;
    if (std::find(done.begin(), done.end(), _milestoneIndex) != done.end()) return;
    // The index is recorded before the reward is granted, so a second claim that comes in while it
    // is being paid stops at the check above.
    done.push_back(_milestoneIndex);
    _rewardData.OnClaimReward();
    ShowClaimed();
    if (EventGlobalManager* hub = Evm()) hub->onClaimMilestoneReward.Invoke();
}

void LevelProgressCellView::Describe(engine::Fields<LevelProgressCellView>& f) {
    using C = LevelProgressCellView;
    f("rewardIcon", &C::rewardIcon)("locked", &C::locked)("claimed", &C::claimed)("claimButton", &C::claimButton);
    f("progress", &C::progress)("home", &C::home)("starRequiredText", &C::starRequiredText);
    f("descriptionText", &C::descriptionText);
    f.Method("ClaimReward", &C::ClaimReward);
}

ENGINE_REGISTER(LevelProgressCellView);
