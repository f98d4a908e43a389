/*
 * Turns the configured milestones into rows and then into cells. Init and ReloadData both run
 * LoadData, which throws away the old rows and cells and builds them all again, so a pointer to a
 * cell must not be kept across a reload.
 */
#include "Scripts/UI/Panels/LevelProgressScroller.h"

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/UI/Panels/LevelProgressCellView.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

LevelProgressGroupConfig* LevelProgressScroller::Group() {
    // A config assigned to this scroller wins over the game-wide one.
    if (levelProgressGroupConfig) return levelProgressGroupConfig;
    ConfigManager* cfg = Cfg();
    return cfg && cfg->gameCfg ? cfg->gameCfg->levelProgressGroupConfig : nullptr;
}

void LevelProgressScroller::LoadData() {
    _data.clear();
    for (engine::Ref<LevelProgressCellView>& cell : _cells) {
        if (cell) engine::Destroy(&cell->Object());
    }
    _cells.clear();
    LevelProgressGroupConfig* group = Group();
    if (!group) return;
    int stars = 0;
    const LevelProgressMilestoneConfig* current = group->GetCurrentMilestone(stars);
    // No current milestone means all are reached, and INT_MAX then lies above their indices. With
    // a current index of 1, cell 0 is reached, cell 1 is filling and cell 2 is locked.
    const int currentIndex = current ? current->index : INT_MAX;
    for (LevelProgressMilestoneConfig* m : group->milestones) {
        if (m) _data.push_back({m, currentIndex});
    }
    if (!cellViewPrefab) return;
    // The template itself is switched off so that it does not show as an extra cell; each copy is
    // switched on again below.
    cellViewPrefab->Object().SetActive(false);
    for (size_t i = 0; i < _data.size(); ++i) {
        LevelProgressCellView* cell = engine::Instantiate(cellViewPrefab.Get(), &GetTransform());
        cell->Object().name = "Cell " + std::to_string(i);
        cell->Object().SetActive(true);
        cell->SetData(_data[i]);
        _cells.emplace_back(cell);
    }
}

void LevelProgressScroller::Describe(engine::Fields<LevelProgressScroller>& f) {
    f("cellViewPrefab", &LevelProgressScroller::cellViewPrefab)(
        "levelProgressGroupConfig", &LevelProgressScroller::levelProgressGroupConfig);
}

ENGINE_REGISTER(LevelProgressScroller);
