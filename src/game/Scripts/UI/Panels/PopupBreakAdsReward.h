#pragma once
#include <functional>

#include "Scripts/Ads/BonusOfferType.h"
#include "Scripts/UI/UIPanelOf.h"

// A special offer for a rewarded ad, with the art of its kind; the reward runs the caller's
// callback, thanks the player and closes the offer.
class PopupBreakAdsSpecial : public UIPanelOf<PopupBreakAdsSpecial, UiPanelType::PopupBreakAdsSpecial> {
public:
    static constexpr const char* kPlacement = "SpecialReward";
    static constexpr const char* kThanks = "Thanks for watching! Reward unlocked!";
    static constexpr float kThanksSeconds = 2;

    // The art of each kind, shown exactly for the kind on offer (by the kind's index).
    std::vector<engine::Ref<engine::SceneObject>> offerArts;

    SpecialOfferType OfferType() const { return _offerType; }
    void OnAppear(SpecialOfferType offerType, std::function<void()> onReloadAds);
    void Accept();
    void Refuse() { Close(); }
    void OnRewarded();

    static void Describe(engine::Fields<PopupBreakAdsSpecial>& f);

private:
    using UIPanel::OnAppear;

    SpecialOfferType _offerType = SpecialOfferType::Stars;
    std::function<void()> _onReloadAds;
};
