/*
 * Drives the HUD star count and the level label from saved progress. Enabling shows the settled
 * star value and level at once, then listens to onStarCollected. Each such event refreshes the
 * label immediately, while the number counts up to a target computed at that moment.
 */
#include "Scripts/UI/Rewards/StarTween.h"

#include <algorithm>
#include <string>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/RewardController.h"
#include "engine/content/Fields.h"

int StarTween::TargetStar() {
    GameManager* gm = Gm();
    // Clamped at 0: 2 saved stars with 5 pending show 0.
    return gm ? std::max(0, gm->data.user.star - RewardController::PendingStars()) : 0;
}

int StarTween::LevelLabel() {
    ConfigManager* cfg = Cfg();
    const LevelProgressGroupConfig* group = cfg && cfg->gameCfg ? cfg->gameCfg->levelProgressGroupConfig : nullptr;
    // Without a configuration the label falls back to level 1.
    if (!group) return 1;
    int inMilestone = 0;
    const LevelProgressMilestoneConfig* current = group->GetCurrentMilestone(inMilestone);
    // Index 2 reads as level 3; with no current milestone in a list of 8, the label is 8.
    return current ? current->index + 1 : static_cast<int>(group->milestones.size());
}

void StarTween::OnEnable() {
    // Show leaves a running count alone, so an old one is stopped first or it would overwrite the
    // value.
    _count.Stop();
    _count.Show(TargetStar());
    RefreshLevel();
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->onStarCollected, &StarTween::HandleStarCollected);
}

void StarTween::OnDisable() { _count.Stop(); }

void StarTween::HandleStarCollected() {
    RefreshLevel();
    _count.CountTo(TargetStar(), kDuration, *this);
}

void StarTween::RefreshLevel() {
    if (!levelText) return;
    // A game without level milestones has no level to show.
    ConfigManager* cfg = Cfg();
    const LevelProgressGroupConfig* group = cfg && cfg->gameCfg ? cfg->gameCfg->levelProgressGroupConfig : nullptr;
    levelText->Object().SetActive(group && !group->milestones.empty());
    levelText->SetText(std::to_string(LevelLabel()));
}

void StarTween::Describe(engine::Fields<StarTween>& f) {
    f("starText", &StarTween::starText)("levelText", &StarTween::levelText);
}

ENGINE_REGISTER(StarTween);
