#pragma once
#include <memory>
#include <string>

#include "services/native_ads/NativeMessageRouter.h"

namespace services {

enum class NativeAdEvent { Loaded, Opened, LoadFail, Closed, Paid, Click };

// The plugin's manager for one native ad unit. It answers through the router, to the listener
// object, with the method name registered for each event.
class NativeAdManager {
public:
    virtual ~NativeAdManager() = default;

    virtual void Init() = 0;
    virtual void SetListenerObject(const std::string& objectName) = 0;
    virtual void SetListener(NativeAdEvent event, const std::string& method) = 0;
    void SetAdLoadedListener(const std::string& method) { SetListener(NativeAdEvent::Loaded, method); }
    void SetAdOpenedListener(const std::string& method) { SetListener(NativeAdEvent::Opened, method); }
    void SetAdLoadFailListener(const std::string& method) { SetListener(NativeAdEvent::LoadFail, method); }
    void SetAdClosedListener(const std::string& method) { SetListener(NativeAdEvent::Closed, method); }
    void SetAdPaidListener(const std::string& method) { SetListener(NativeAdEvent::Paid, method); }
    void SetAdClickListener(const std::string& method) { SetListener(NativeAdEvent::Click, method); }

    virtual void LoadNativeAd(const std::string& adId) = 0;
    virtual void ShowNativeAd(const std::string& placement, int closeDelaySec, bool randomizeClose) = 0;
    virtual void ShowNativeAdDouble(const std::string& placement, const std::string& secondAdId, int closeDelaySec,
                                    bool randomizeClose) = 0;
    virtual void ShowNativeAdCollapsible(const std::string& placement, int closeDelaySec, int clickDelaySec,
                                         bool randomizeClose) = 0;
    virtual void CloseCollapsibleAd() = 0;
    // `position` is the game's banner position number.
    virtual void ShowNativeAdBanner(int refreshSec, int position) = 0;
    // Pixels; 0 when no banner is on screen.
    virtual int GetBannerHeight() = 0;
    virtual void CloseNativeAdBanner() = 0;
    virtual void SetNativeAdConfig(const std::string& config) = 0;
};

// The native-ad plugin bridge: makes one manager per unit; its answers go through the router.
class NativeAdPlugin {
public:
    NativeAdPlugin() : router_(std::make_shared<NativeMessageRouter>()) {}
    virtual ~NativeAdPlugin() = default;

    NativeMessageRouter& Router() { return *router_; }
    virtual std::shared_ptr<NativeAdManager> CreateManager() = 0;

protected:
    std::shared_ptr<NativeMessageRouter> router_;
};

}  // namespace services
