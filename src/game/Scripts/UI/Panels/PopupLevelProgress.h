#pragma once
#include "Scripts/UI/UIPanelOf.h"

class LevelProgressScroller;
class MoneyClaimFx;
class StarClaimFx;

// The star milestones, each claimed by hand once reached. While it is open, money and stars
// gained fly to its own counters; closing gives them back to the HUD.
class PopupLevelProgress : public UIPanelOf<PopupLevelProgress, UiPanelType::PopupLevelProgress> {
public:
    engine::Ref<LevelProgressScroller> levelProgressScroller;
    engine::Ref<MoneyClaimFx> moneyClaimFx;
    engine::Ref<StarClaimFx> starClaimFx;

    void OnAppear() override;
    void Init();
    void Close() override;

    static void Describe(engine::Fields<PopupLevelProgress>& f);
};
