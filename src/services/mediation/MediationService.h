#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Relay.h"

namespace services {

// What the mediation service reports with each ad event.
struct AdInfo {
    std::string adUnitId;
    std::string placement;
    std::string networkName;
    double revenue = 0;  // US dollars
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// The events of one full-screen format (interstitial, rewarded, app-open).
struct FullscreenAdEvents {
    engine::Relay<AdInfo> onLoaded;
    engine::Relay<std::string, std::string> onLoadFailed;  // unit, error
    engine::Relay<AdInfo> onDisplayed;
    engine::Relay<AdInfo, std::string> onDisplayFailed;  // ad, error
    engine::Relay<AdInfo> onClicked;
    engine::Relay<AdInfo> onHidden;
    engine::Relay<AdInfo> onRevenuePaid;
};

struct BannerAdEvents {
    engine::Relay<AdInfo> onLoaded;
    engine::Relay<std::string, std::string> onLoadFailed;  // unit, error
    engine::Relay<AdInfo> onClicked;
    engine::Relay<AdInfo> onExpanded;
    engine::Relay<AdInfo> onCollapsed;
    engine::Relay<AdInfo> onRevenuePaid;
};

// The ad mediation service: interstitial, rewarded, app-open and banner units by unit id. Every
// event arrives on the main thread.
class MediationService {
public:
    virtual ~MediationService() = default;

    engine::Relay<> onSdkInitialized;
    FullscreenAdEvents interstitial;
    FullscreenAdEvents rewarded;
    engine::Relay<AdInfo> onRewardReceived;
    FullscreenAdEvents appOpen;
    BannerAdEvents banner;

    virtual void SetMainThreadDelivery(bool on) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(const std::string& aoaId, const std::string& interId, const std::string& rewardId,
                            const std::string& bannerId) = 0;
    // The player's country as the service's configuration reports it.
    virtual std::string CountryCode() const = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) const = 0;
    virtual void ShowRewarded(const std::string& unit, const std::string& placement) = 0;

    virtual void LoadAppOpen(const std::string& unit) = 0;
    virtual bool IsAppOpenReady(const std::string& unit) const = 0;
    virtual void ShowAppOpen(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    // Width in density-independent units.
    virtual void SetBannerWidth(const std::string& unit, float widthDp) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    // The banner's height in density-independent units; 0 before it has loaded.
    virtual float BannerLayoutHeight(const std::string& unit) const = 0;
    // Pixels per density-independent unit.
    virtual float ScreenDensity() const = 0;
    virtual void StartBannerAutoRefresh(const std::string& unit) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unit) = 0;
};

}  // namespace services
