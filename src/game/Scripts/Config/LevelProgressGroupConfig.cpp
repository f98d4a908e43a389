/*
 * Walks the star milestones in list order, spending the player's stars on each in turn.
 * GetCurrentMilestone finds where the stars run out, CheckAnyMilestoneCanClaim uses that
 * milestone's index to search the claimed list, and GetTotalStarRequiredForMilestone adds up the
 * same costs.
 */
#include "Scripts/Config/LevelProgressGroupConfig.h"

#include <algorithm>

#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

LevelProgressMilestoneConfig* LevelProgressGroupConfig::GetCurrentMilestone(int& starThisMilestone) const {
    const GameManager* gm = GameManager::Instance();
    int stars = gm ? gm->data.user.star : 0;
    for (LevelProgressMilestoneConfig* m : milestones) {
        if (!m) continue;
        // With costs of 5 and 10, a player with 12 stars spends 5 on the first and stands in the
        // second with 7. The comparison is strict, so exactly 5 stars completes the first and
        // gives the second with 0.
        if (stars < m->starRequired) {
            starThisMilestone = stars;
            return m;
        }
        stars -= m->starRequired;
    }
    starThisMilestone = 0;
    return nullptr;
}

bool LevelProgressGroupConfig::CheckAnyMilestoneCanClaim() const {
    int stars = 0;
    const LevelProgressMilestoneConfig* current = GetCurrentMilestone(stars);
    // The index must match the milestone's 0-based place in the list, as it serves as the count of
    // completed ones: index 2 means 0 and 1 are complete. Past the last milestone, the whole list
    // counts.
    const int n = current ? current->index : static_cast<int>(milestones.size());
    if (n <= 0) return false;
    const GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    const std::vector<int>& claimed = gm->data.user.claimedRewardLevelProgress;
    for (int i = 0; i < n; ++i) {
        // The claimed list holds milestone indices, so one completed index absent from it is
        // enough.
        if (std::find(claimed.begin(), claimed.end(), i) == claimed.end()) return true;
    }
    return false;
}

int LevelProgressGroupConfig::GetTotalStarRequiredForMilestone(const LevelProgressMilestoneConfig* milestone) const {
    int total = 0;
    for (const LevelProgressMilestoneConfig* m : milestones) {
        if (!m) continue;
        total += m->starRequired;
        // The cost is added before the match is tested, so the milestone's own stars count: with
        // costs of 5 and 10, the second gives 15. A null argument matches nothing and gives 0.
        if (m == milestone) return total;
    }
    return 0;
}

void LevelProgressMilestoneConfig::Describe(engine::Fields<LevelProgressMilestoneConfig>& f) {
    using M = LevelProgressMilestoneConfig;
    f("index", &M::index)("starRequired", &M::starRequired)("descriptionLs", &M::descriptionLs);
    f("rewardData", &M::rewardData);
}

void LevelProgressGroupConfig::Describe(engine::Fields<LevelProgressGroupConfig>& f) {
    f("milestones", &LevelProgressGroupConfig::milestones);
}

ENGINE_REGISTER(LevelProgressMilestoneConfig);
ENGINE_REGISTER(LevelProgressGroupConfig);
