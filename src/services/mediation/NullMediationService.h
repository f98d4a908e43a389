/*
 * Stands in for an ad service that has no ads: loads and shows do nothing, the ready queries
 * return false, and no load or display event is raised. The one event it raises is
 * onSdkInitialized, which Initialize posts through the dispatcher. A caller must test readiness
 * before a show, since no hidden or failed event will follow to end it.
 */
#pragma once
#include "services/core/Dispatcher.h"
#include "services/mediation/MediationService.h"

namespace services {

// No mediation service: nothing ever loads. It still reports itself initialised (on the next
// frame), so a game waiting for the service does not wait forever.
class NullMediationService : public MediationService {
public:
    void SetMainThreadDelivery(bool) override {}
    void SetSdkKey(const std::string&) override {}
    void Initialize(const std::string&, const std::string&, const std::string&, const std::string&) override {
        // Posted rather than raised inside the call, so a handler added just after Initialize
        // returns still gets the event.
        dispatch_.Post([this] { onSdkInitialized(); });
    }
    std::string CountryCode() const override { return ""; }
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&, const std::string&) override {}
    void LoadRewarded(const std::string&) override {}
    bool IsRewardedReady(const std::string&) const override { return false; }
    void ShowRewarded(const std::string&, const std::string&) override {}
    void LoadAppOpen(const std::string&) override {}
    bool IsAppOpenReady(const std::string&) const override { return false; }
    void ShowAppOpen(const std::string&) override {}
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerWidth(const std::string&, float) override {}
    void SetBannerBackgroundColor(const std::string&, engine::Color) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    float BannerLayoutHeight(const std::string&) const override { return 0; }
    // One pixel per unit, so a caller that divides by the density does not divide by zero.
    float ScreenDensity() const override { return 1; }
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

private:
    Dispatcher dispatch_;
};

}  // namespace services
