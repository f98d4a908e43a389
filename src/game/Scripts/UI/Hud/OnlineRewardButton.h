#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiText.h"

// The HUD's gift-for-time-played button: the time to the next gift, or "Claim" and its dot once
// the gift is ready; checked every second.
class OnlineRewardButton : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiText> timer;
    engine::SceneObject* notif = nullptr;

    void OnEnable() override;
    void UpdateDisplay();
    void OpenPopup();

    static void Describe(engine::Fields<OnlineRewardButton>& f);
};
