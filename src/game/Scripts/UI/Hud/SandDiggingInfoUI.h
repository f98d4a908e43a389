#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiText.h"

// The sand pit's energy on the HUD: "energy/maximum", kept up to date from the saved record.
class SandDiggingInfoUI : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiText> energyText;

    void OnEnable() override;
    void UpdateEnergy();

    static void Describe(engine::Fields<SandDiggingInfoUI>& f);
};
