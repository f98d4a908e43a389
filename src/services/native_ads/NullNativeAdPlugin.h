/*
 * Provides a native-ad plugin that accepts the whole interface and sends no answers. Listener
 * names are discarded and the router gets no message, so a caller must not wait for a loaded,
 * failed or closed event before going on.
 */
#pragma once
#include "services/native_ads/NativeAdPlugin.h"

namespace services {

// The plugin off the phone: every call does nothing, nothing loads and heights are 0.
class NullNativeAdManager : public NativeAdManager {
public:
    void Init() override {}
    void SetListenerObject(const std::string&) override {}
    void SetListener(NativeAdEvent, const std::string&) override {}
    void LoadNativeAd(const std::string&) override {}
    void ShowNativeAd(const std::string&, int, bool) override {}
    void ShowNativeAdDouble(const std::string&, const std::string&, int, bool) override {}
    void ShowNativeAdCollapsible(const std::string&, int, int, bool) override {}
    void CloseCollapsibleAd() override {}
    void ShowNativeAdBanner(int, int) override {}
    int GetBannerHeight() override { return 0; }
    void CloseNativeAdBanner() override {}
    void SetNativeAdConfig(const std::string&) override {}
};

class NullNativeAdPlugin : public NativeAdPlugin {
public:
    // The plugin keeps no reference, so the caller's pointer alone keeps the manager alive.
    std::shared_ptr<NativeAdManager> CreateManager() override { return std::make_shared<NullNativeAdManager>(); }
};

}  // namespace services
