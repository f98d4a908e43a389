/*
 * Detects a new growth milestone by comparing the one looked up now with the one remembered.
 * OnStart takes the milestone of the saved progress as the starting point; IsBabyLevelIncreased
 * then compares against it and moves it on. The comparison is between pointers, not the contents
 * of the milestones.
 */
#include "Scripts/Level/BabyGrowController.h"

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

namespace {

int SavedProgress() { return GameManager::HasInstance() ? GameManager::Instance()->data.user.progressCollectible : 0; }

}  // namespace

const ProgressMilestoneData* BabyGrowController::MilestoneFor(int totalCollectible) const {
    ConfigManager* cfg = ConfigManager::TryInstance();
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig || !cfg->gameCfg->gameplayConfig->progressConfig) {
        return nullptr;
    }
    int within = 0;
    return cfg->gameCfg->gameplayConfig->progressConfig->GetCurrentMilestone(totalCollectible, within);
}

const ProgressMilestoneData* BabyGrowController::GetCurrentMilestone() const { return MilestoneFor(SavedProgress()); }

bool BabyGrowController::IsBabyLevelIncreased() {
    // The saved progress must not hold the pending amount yet, or it counts twice: 10 saved and 5
    // pending look up 15.
    const ProgressMilestoneData* reached = MilestoneFor(SavedProgress() + AboutToAddStar);
    AboutToAddStar = 0;
    const bool increased = reached != _currentMilestone;
    // Only set here, not cleared, so a later call that finds no change leaves a waiting popup
    // flagged.
    if (increased) ProcessLevelIncrease = true;
    _currentMilestone = reached;
    return increased;
}

void BabyGrowController::OnCreate() { _instance = this; }

void BabyGrowController::OnStart() { _currentMilestone = GetCurrentMilestone(); }

ENGINE_REGISTER(BabyGrowController);
