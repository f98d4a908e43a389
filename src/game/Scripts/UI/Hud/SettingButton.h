#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The HUD's settings button.
class SettingButton : public QLMonoBehaviour {
public:
    // Opens the settings popup.
    void OpenSetting();

    static void Describe(engine::Fields<SettingButton>& f);
};
