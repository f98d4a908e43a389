#pragma once
#include "Scripts/UI/UIPanelOf.h"

// The daily gift: one day's reward a calendar day, as far as the magic bean has been watered. So
// far its least form: it opens, and answers whether today's gift can be claimed; the day cells
// and the claim come with the rewards popups.
class PopupDailyReward : public UIPanelOf<PopupDailyReward, UiPanelType::PopupDailyReward> {
public:
    // A new local day has begun since the last claim and fewer days were claimed than watered.
    static bool IsClaimable();

    static void Describe(engine::Fields<PopupDailyReward>& f);
};
