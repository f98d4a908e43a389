#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Object.h"

struct ProgressMilestoneData;

// Tracks which growth milestone the baby has reached from the player's collected progress, so
// the baby-grow popup can be shown when a new one is reached.
class BabyGrowController : public QLMonoBehaviour {
public:
    // The scene's tracker, or null.
    static BabyGrowController* Instance() { return _instance.Get(); }

    // Set while a reached milestone waits for its popup; the popup clears it when it closes.
    bool ProcessLevelIncrease = false;
    // Progress about to be credited, counted in by the next IsBabyLevelIncreased.
    int AboutToAddStar = 0;

    // The milestone for the saved progress; null past the last one or without a configuration.
    const ProgressMilestoneData* GetCurrentMilestone() const;
    const ProgressMilestoneData* CurrentMilestone() const { return _currentMilestone; }
    // Counts in AboutToAddStar (then clears it) and tells whether that moves the baby to another
    // milestone than the one last seen; the milestone is remembered either way.
    bool IsBabyLevelIncreased();

    void OnCreate() override;
    void OnStart() override;

private:
    const ProgressMilestoneData* MilestoneFor(int totalCollectible) const;

    static inline engine::Ref<BabyGrowController> _instance;
    const ProgressMilestoneData* _currentMilestone = nullptr;
};
