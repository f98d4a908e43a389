#pragma once
#include <climits>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class LevelProgressCellView;
class LevelProgressGroupConfig;
class LevelProgressMilestoneConfig;

// One row of the level-progress list: a milestone and the index of the milestone being filled
// (INT_MAX once all are reached).
struct LevelProgressMilestoneData {
    LevelProgressMilestoneConfig* milestoneConfig = nullptr;
    int currentMilestoneIndex = INT_MAX;
};

// The list of the level-progress popup: one cell per configured milestone, made from the cell
// template under its own object.
class LevelProgressScroller : public QLMonoBehaviour {
public:
    engine::Ref<LevelProgressCellView> cellViewPrefab;
    LevelProgressGroupConfig* levelProgressGroupConfig = nullptr;

    void Init() { LoadData(); }
    void ReloadData() { LoadData(); }
    const std::vector<LevelProgressMilestoneData>& Data() const { return _data; }
    const std::vector<engine::Ref<LevelProgressCellView>>& Cells() const { return _cells; }

    static void Describe(engine::Fields<LevelProgressScroller>& f);

private:
    void LoadData();
    LevelProgressGroupConfig* Group();

    std::vector<LevelProgressMilestoneData> _data;
    std::vector<engine::Ref<LevelProgressCellView>> _cells;
};
