#pragma once
#include <vector>

#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Asset.h"
#include "engine/platform/Localization.h"

// One level-progress milestone: the stars needed within it and its reward.
class LevelProgressMilestoneConfig : public engine::Asset {
public:
    int index = 0;
    int starRequired = 0;
    engine::LocalizedString descriptionLs;
    RewardData rewardData;

    static void Describe(engine::Fields<LevelProgressMilestoneConfig>& f);
};

// The star milestones of level progress, walked with the player's stars.
class LevelProgressGroupConfig : public engine::Asset {
public:
    std::vector<LevelProgressMilestoneConfig*> milestones;

    // The milestone the stars are in, with the stars gathered within it; null (and 0) past all.
    LevelProgressMilestoneConfig* GetCurrentMilestone(int& starThisMilestone) const;
    // Some milestone before the current one has not been claimed.
    bool CheckAnyMilestoneCanClaim() const;
    // The stars needed from the start up to and including the milestone; 0 for one not listed.
    int GetTotalStarRequiredForMilestone(const LevelProgressMilestoneConfig* milestone) const;

    static void Describe(engine::Fields<LevelProgressGroupConfig>& f);
};
