#pragma once
#include "Scripts/UI/UIPanelOf.h"

// The automatic pet feeder for a rewarded ad. The refuse button comes after a short wait; the
// reward unlocks the feeder, tells the house and closes the offer.
class PopupPetFeederOffer : public UIPanelOf<PopupPetFeederOffer, UiPanelType::PopupPetFeederOffer> {
public:
    static constexpr const char* kPlacement = "UnlockPetFeeder";
    static constexpr float kRefuseDelay = 2;

    engine::Ref<engine::SceneObject> btnRefuse;

    void OnAppear() override;
    // Shows the rewarded ad.
    void Accept();
    void Refuse() { Close(); }
    // What the ad pays.
    void OnRewarded();

    static void Describe(engine::Fields<PopupPetFeederOffer>& f);
};
