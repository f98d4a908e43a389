/*
 * Polls the online-reward popup's remaining time once per second tick and shows it as a countdown
 * or a claim prompt. The time is read fresh on each update and nothing is kept here, so the
 * display cannot drift from the popup's own reckoning.
 */
#include "Scripts/UI/Hud/OnlineRewardButton.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/Panels/PopupOnlineReward.h"
#include "engine/content/Fields.h"

void OnlineRewardButton::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnEverySecondTick, &OnlineRewardButton::UpdateDisplay);
    // Fills the text at once, without waiting for the first tick.
    UpdateDisplay();
}

void OnlineRewardButton::UpdateDisplay() {
    const int remaining = PopupOnlineReward::GetRemainTime();
    // Only a negative time is ready; exactly 0 is still shown as a time.
    const bool ready = remaining < 0;
    if (notif) notif->SetActive(ready);
    if (timer) timer->SetText(ready ? "Claim" : Utils::ToTimeFormatCompact(remaining));
}

void OnlineRewardButton::OpenPopup() { PopupOnlineReward::Show(); }

void OnlineRewardButton::Describe(engine::Fields<OnlineRewardButton>& f) {
    f("timer", &OnlineRewardButton::timer)("notif", &OnlineRewardButton::notif);
    f.Method("OpenPopup", &OnlineRewardButton::OpenPopup);
}

ENGINE_REGISTER(OnlineRewardButton);
