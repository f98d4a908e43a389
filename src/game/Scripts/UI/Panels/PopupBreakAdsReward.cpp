/*
 * Offers a reward for watching an ad. Accept starts the ad, and its callback leads to OnRewarded,
 * which runs the caller's onReloadAds, shows the thanks and closes the popup.
 */
#include "Scripts/UI/Panels/PopupBreakAdsReward.h"

#include "Scripts/Ads/AdManager.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

void PopupBreakAdsSpecial::OnAppear(SpecialOfferType offerType, std::function<void()> onReloadAds) {
    UIPanel::OnAppear();
    _offerType = offerType;
    _onReloadAds = std::move(onReloadAds);
    for (size_t i = 0; i < offerArts.size(); ++i) {
        // An offer of value 1 lights only offerArts[1]; a value past the end of the list lights
        // none.
        if (engine::SceneObject* art = offerArts[i].Get()) art->SetActive(static_cast<int>(i) == static_cast<int>(offerType));
    }
}

void PopupBreakAdsSpecial::Accept() {
    // The popup may be gone before the ad ends; the Ref then gives null instead of a dangling
    // pointer.
    engine::Ref<PopupBreakAdsSpecial> self = this;
    AdManager::Instance()->ShowRewardedAds(kPlacement, [self] {
        if (PopupBreakAdsSpecial* popup = self.Get()) popup->OnRewarded();
    });
}

void PopupBreakAdsSpecial::OnRewarded() {
    // Moving the callback out first means a second reward call finds it empty and cannot run it
    // again.
    if (auto reload = std::exchange(_onReloadAds, {})) reload();
    PopupNotification::Show(std::string(kThanks), kThanksSeconds);
    Close();
}

void PopupBreakAdsSpecial::Describe(engine::Fields<PopupBreakAdsSpecial>& f) {
    f.Inherit<UIPanel>();
    f("offerArts", &PopupBreakAdsSpecial::offerArts);
    f.Method("Accept", &PopupBreakAdsSpecial::Accept);
    f.Method("Refuse", &PopupBreakAdsSpecial::Refuse);
}

ENGINE_REGISTER(PopupBreakAdsSpecial);
