#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The HUD's daily-gift button: its dot shows while today's gift waits, checked every second.
class DailyRewardButton : public QLMonoBehaviour {
public:
    engine::SceneObject* notif = nullptr;

    void OnEnable() override;
    void UpdateDisplay();
    void OpenPopup();

    static void Describe(engine::Fields<DailyRewardButton>& f);
};
