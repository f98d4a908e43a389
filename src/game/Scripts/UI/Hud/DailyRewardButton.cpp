/*
 * Keeps the notif dot in step with PopupDailyReward::IsClaimable while enabled, and opens that
 * popup on request.
 */
#include "Scripts/UI/Hud/DailyRewardButton.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/Panels/PopupDailyReward.h"
#include "engine/content/Fields.h"

void DailyRewardButton::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnEverySecondTick, &DailyRewardButton::UpdateDisplay);
    // Sets the dot at once; otherwise it would keep its old state until the next tick.
    UpdateDisplay();
}

void DailyRewardButton::UpdateDisplay() {
    if (notif) notif->SetActive(PopupDailyReward::IsClaimable());
}

void DailyRewardButton::OpenPopup() { PopupDailyReward::Show(); }

void DailyRewardButton::Describe(engine::Fields<DailyRewardButton>& f) {
    f("notif", &DailyRewardButton::notif);
    f.Method("OpenPopup", &DailyRewardButton::OpenPopup);
}

ENGINE_REGISTER(DailyRewardButton);
