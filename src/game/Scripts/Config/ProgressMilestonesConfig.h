#pragma once
#include <string>
#include <vector>

#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Asset.h"

// One collectible milestone: the amount needed within it and its rewards.
struct ProgressMilestoneData {
    int collectibleAmount = 0;
    std::vector<RewardData> rewards;
    std::string icon;
    std::string title;

    static void Describe(engine::Fields<ProgressMilestoneData>& f);
};

// The collectible milestones of the baby's growth, walked with a running total.
class ProgressMilestonesConfig : public engine::Asset {
public:
    std::vector<ProgressMilestoneData> milestones;

    // The milestone the total is in, with the amount within it; past all: null, with 1.
    const ProgressMilestoneData* GetCurrentMilestone(int totalCollectible, int& current) const;
    // The milestone's position; for null, the last position.
    int GetMilestoneIndex(const ProgressMilestoneData* milestone) const;
    bool TryGetNextMilestone(int total, const ProgressMilestoneData*& next) const;
    bool TryPreviousMilestone(int total, const ProgressMilestoneData*& previous) const;

    static void Describe(engine::Fields<ProgressMilestonesConfig>& f);
};
