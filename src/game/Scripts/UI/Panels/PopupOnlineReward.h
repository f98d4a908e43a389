#pragma once
#include "Scripts/UI/UIPanelOf.h"

// The gift for time played: money every configured number of seconds of the run. So far its least
// form: it opens, and tells how long the next gift is away; the claim comes with the rewards popups.
class PopupOnlineReward : public UIPanelOf<PopupOnlineReward, UiPanelType::PopupOnlineReward> {
public:
    // Whole seconds until the next gift (halves to the even neighbour); below 0 once it is ready.
    // The gift clock is the run's real time, from the game manager's last claim.
    static int GetRemainTime();

    static void Describe(engine::Fields<PopupOnlineReward>& f);
};
