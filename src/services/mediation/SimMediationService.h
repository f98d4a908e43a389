#pragma once
#include <map>
#include <string>

#include "services/core/AdOutcomes.h"
#include "services/core/CallRecord.h"
#include "services/core/Dispatcher.h"
#include "services/core/Script.h"
#include "services/mediation/MediationService.h"

namespace services {

enum class MediationFormat { Interstitial, Rewarded, AppOpen, Banner };

// The mediation service simulated: it reports itself initialised after `initSeconds`, fills every
// load and has every show watched to the end, unless a test scripts otherwise per format and unit.
// A rewarded show raises displayed, revenue paid, then after the show time reward received and
// hidden; closed early it skips the reward. A show of a unit that has not loaded fails to display
// (so a caller's "watching" state always ends); a load of a unit already loading or loaded is ignored.
class SimMediationService : public MediationService {
public:
    SimMediationService();

    // Outcomes of loads and shows, per format and unit.
    Script<AdLoad>& Loads(MediationFormat format) { return formats_[Index(format)].loads; }
    Script<AdShow>& Shows(MediationFormat format) { return formats_[Index(format)].shows; }
    // Raises the banner's loaded event again, as the service does when it refreshes the banner.
    void TriggerBannerRefresh(const std::string& unit, float heightDp);
    bool IsBannerShown(const std::string& unit) const;
    // Back to a fresh service: state, scripts, call record and pending events are dropped.
    void Reset();

    CallRecord calls;
    // Scripts "never initialises" (a service that hangs at start-up).
    bool initializeNever = false;
    double initSeconds = 0.5;
    std::string countryCode = "US";
    float screenDensity = 1;
    float bannerHeightDp = 50;

    void SetMainThreadDelivery(bool on) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize(const std::string& aoaId, const std::string& interId, const std::string& rewardId,
                    const std::string& bannerId) override;
    bool IsInitialized() const { return initialized_; }
    std::string CountryCode() const override { return countryCode; }

    void LoadInterstitial(const std::string& unit) override { Load(MediationFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const override {
        return Ready(MediationFormat::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit, const std::string& placement) override {
        Show(MediationFormat::Interstitial, unit, placement);
    }
    void LoadRewarded(const std::string& unit) override { Load(MediationFormat::Rewarded, unit); }
    bool IsRewardedReady(const std::string& unit) const override { return Ready(MediationFormat::Rewarded, unit); }
    void ShowRewarded(const std::string& unit, const std::string& placement) override {
        Show(MediationFormat::Rewarded, unit, placement);
    }
    void LoadAppOpen(const std::string& unit) override { Load(MediationFormat::AppOpen, unit); }
    bool IsAppOpenReady(const std::string& unit) const override { return Ready(MediationFormat::AppOpen, unit); }
    void ShowAppOpen(const std::string& unit) override { Show(MediationFormat::AppOpen, unit, ""); }

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
    void SetBannerWidth(const std::string& unit, float widthDp) override;
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float BannerLayoutHeight(const std::string& unit) const override;
    float ScreenDensity() const override { return screenDensity; }
    void StartBannerAutoRefresh(const std::string& unit) override;
    void StopBannerAutoRefresh(const std::string& unit) override;

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        bool shown = false;  // banner only
        float heightDp = 0;  // banner only
        AdInfo info;
    };
    struct Format {
        std::map<std::string, Unit> units;
        Script<AdLoad> loads;
        Script<AdShow> shows;
    };
    static int Index(MediationFormat f) { return static_cast<int>(f); }
    FullscreenAdEvents& Events(MediationFormat f);
    const Unit* Find(MediationFormat f, const std::string& unit) const;
    bool Ready(MediationFormat f, const std::string& unit) const;
    void Load(MediationFormat f, const std::string& unit);
    void Show(MediationFormat f, const std::string& unit, const std::string& placement);
    void LoadBanner(const std::string& unit);

    Format formats_[4];
    Dispatcher dispatch_;
    bool initialized_ = false;
};

}  // namespace services
