/*
 * Finds where a running total falls among the milestones, and the neighbours of that place. Each
 * milestone's amount counts from the end of the one before it, so list order matters. The
 * neighbour look-ups first find the current milestone, then its index, then step by one.
 */
#include "Scripts/Config/ProgressMilestonesConfig.h"

#include "engine/content/Fields.h"

const ProgressMilestoneData* ProgressMilestonesConfig::GetCurrentMilestone(int totalCollectible, int& current) const {
    int left = totalCollectible;
    // With amounts 5 and 10, a total of 7 passes the first milestone and returns the second with
    // current 2; a total of exactly 5 returns the second with 0.
    for (const ProgressMilestoneData& m : milestones) {
        if (left < m.collectibleAmount) {
            current = left;
            return &m;
        }
        left -= m.collectibleAmount;
    }
    current = 1;
    return nullptr;
}

int ProgressMilestonesConfig::GetMilestoneIndex(const ProgressMilestoneData* milestone) const {
    for (size_t i = 0; i < milestones.size(); ++i) {
        // Compares addresses, not contents, so the pointer must come from this vector; a copy of a
        // milestone gets the last index.
        if (&milestones[i] == milestone) return static_cast<int>(i);
    }
    return static_cast<int>(milestones.size()) - 1;
}

bool ProgressMilestonesConfig::TryGetNextMilestone(int total, const ProgressMilestoneData*& next) const {
    next = nullptr;
    int current = 0;
    const ProgressMilestoneData* m = GetCurrentMilestone(total, current);
    if (!m) return false;
    const int i = GetMilestoneIndex(m);
    // False in the last milestone, as well as past them all.
    if (i + 1 >= static_cast<int>(milestones.size())) return false;
    next = &milestones[static_cast<size_t>(i + 1)];
    return true;
}

bool ProgressMilestonesConfig::TryPreviousMilestone(int total, const ProgressMilestoneData*& previous) const {
    previous = nullptr;
    int current = 0;
    const ProgressMilestoneData* m = GetCurrentMilestone(total, current);
    // Past all milestones there is no previous one either, and the out pointer stays null.
    if (!m) return false;
    const int i = GetMilestoneIndex(m);
    if (i <= 0) return false;
    previous = &milestones[static_cast<size_t>(i - 1)];
    return true;
}

void ProgressMilestoneData::Describe(engine::Fields<ProgressMilestoneData>& f) {
    f("collectibleAmount", &ProgressMilestoneData::collectibleAmount)("rewards", &ProgressMilestoneData::rewards);
    f("icon", &ProgressMilestoneData::icon)("title", &ProgressMilestoneData::title);
}

void ProgressMilestonesConfig::Describe(engine::Fields<ProgressMilestonesConfig>& f) {
    f("milestones", &ProgressMilestonesConfig::milestones);
}

ENGINE_REGISTER(ProgressMilestonesConfig);
