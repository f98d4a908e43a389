/*
 * Lends the reward controller this panel's money and star effects on show, and asks the play
 * screen to take the collectors back on close. The two steps belong together: a way of closing
 * that bypassed Close() would leave the controller with this panel's effects.
 */
#include "Scripts/UI/Panels/PopupLevelProgress.h"

#include "Scripts/UI/Panels/LevelProgressCellView.h"
#include "Scripts/UI/Panels/LevelProgressScroller.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "engine/content/Fields.h"

void PopupLevelProgress::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupLevelProgress::Init() {
    if (levelProgressScroller) levelProgressScroller->Init();
    if (RewardController* rewards = RewardController::Instance()) {
        // A missing effect is not passed on, so the controller is never handed null from here.
        if (moneyClaimFx) rewards->AssignMoneyClaimFx(moneyClaimFx.Get());
        if (starClaimFx) rewards->AssignStarClaimFx(starClaimFx.Get());
    }
}

void PopupLevelProgress::Close() {
    // Read before the base call, which ends the open state; closing a panel that is not open
    // leaves the HUD's collectors alone.
    const bool wasOpen = IsOpen();
    UIPanel::Close();
    if (!wasOpen) return;
    if (PlayScreen* hud = PlayScreen::Instance()) hud->ReassignCollectors();
}

void PopupLevelProgress::Describe(engine::Fields<PopupLevelProgress>& f) {
    f.Inherit<UIPanel>();
    using P = PopupLevelProgress;
    f("levelProgressScroller", &P::levelProgressScroller)("moneyClaimFx", &P::moneyClaimFx)("starClaimFx", &P::starClaimFx);
}

ENGINE_REGISTER(PopupLevelProgress);
