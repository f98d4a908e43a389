#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "engine/runtime/Runtime.h"
#include "services/analytics/AnalyticsService.h"
#include "services/attribution/AttributionService.h"
#include "services/audio_ads/AudioAdNetwork.h"
#include "services/device/DeviceFacts.h"
#include "services/device/Reachability.h"
#include "services/haptics/Haptics.h"
#include "services/http/HttpClient.h"
#include "services/ingame_ads/InGameAdNetwork.h"
#include "services/mediation/MediationService.h"
#include "services/native_ads/NativeAdPlugin.h"
#include "services/notifications/LocalNotifications.h"
#include "services/push/PushMessaging.h"
#include "services/remote_config/RemoteConfigClient.h"
#include "services/review/StoreReview.h"
#include "services/rewarded_video/RewardedVideoNetwork.h"
#include "services/second_ad_network/SecondAdNetwork.h"
#include "services/url/UrlOpener.h"
#include "services/webview/WebView.h"

namespace services {

enum class ServiceMode { Simulated, Null };

struct ServiceOptions {
    ServiceMode mode = ServiceMode::Simulated;
    // Simulated mode: the remote-configuration values the "server" holds; empty makes every
    // fetch fail, so the game keeps its built-in values.
    std::string remoteConfigFixture;
    // Simulated mode: a file that receives every analytics event as a JSON line.
    std::string analyticsLog;
};

// The one door from game code to the outside services. The runtime owns it; it starts with the
// simulated services, the app picks the mode at start-up, and tests swap single services.
class ServiceRegistry : public engine::RuntimeSystem {
public:
    ServiceRegistry();
    ~ServiceRegistry() override;

    // The running game's registry, made (simulated) on first use.
    static ServiceRegistry& Current();

    // Replaces every service by the versions of the mode. A broken fixture is broken content.
    void Install(const ServiceOptions& options);
    ServiceMode Mode() const { return mode_; }

    MediationService& Mediation() { return Get<MediationService>(); }
    RewardedVideoNetwork& RewardedVideo() { return Get<RewardedVideoNetwork>(); }
    SecondAdNetwork& SecondAds() { return Get<SecondAdNetwork>(); }
    NativeAdPlugin& NativeAds() { return Get<NativeAdPlugin>(); }
    AudioAdNetwork& AudioAds() { return Get<AudioAdNetwork>(); }
    InGameAdNetwork& InGameAds() { return Get<InGameAdNetwork>(); }
    AnalyticsService& Analytics() { return Get<AnalyticsService>(); }
    RemoteConfigClient& RemoteConfig() { return Get<RemoteConfigClient>(); }
    PushMessaging& Push() { return Get<PushMessaging>(); }
    AttributionService& Attribution() { return Get<AttributionService>(); }
    LocalNotifications& Notifications() { return Get<LocalNotifications>(); }
    StoreReview& Review() { return Get<StoreReview>(); }
    WebView& Web() { return Get<WebView>(); }
    HttpClient& Http() { return Get<HttpClient>(); }
    Haptics& Haptic() { return Get<Haptics>(); }
    Reachability& Network() { return Get<Reachability>(); }
    DeviceFacts& Device() { return Get<DeviceFacts>(); }
    UrlOpener& Url() { return Get<UrlOpener>(); }

    // The installed service of that interface.
    template <class Interface>
    Interface& Get() {
        return *std::get<std::unique_ptr<Interface>>(services_);
    }
    // Puts another version of one service in place (tests).
    template <class Interface>
    void Set(std::unique_ptr<Interface> service) {
        if (service) std::get<std::unique_ptr<Interface>>(services_) = std::move(service);
    }
    // The installed service that is a T (for example SimMediationService); null when none is.
    template <class T>
    T* Find() {
        T* found = nullptr;
        std::apply([&](auto&... s) { ((found = found ? found : dynamic_cast<T*>(s.get())), ...); }, services_);
        return found;
    }

private:
    void InstallSimulated(const ServiceOptions& options);
    void InstallNull();

    std::tuple<std::unique_ptr<MediationService>, std::unique_ptr<RewardedVideoNetwork>,
               std::unique_ptr<SecondAdNetwork>, std::unique_ptr<NativeAdPlugin>, std::unique_ptr<AudioAdNetwork>,
               std::unique_ptr<InGameAdNetwork>, std::unique_ptr<AnalyticsService>, std::unique_ptr<RemoteConfigClient>,
               std::unique_ptr<PushMessaging>, std::unique_ptr<AttributionService>, std::unique_ptr<LocalNotifications>,
               std::unique_ptr<StoreReview>, std::unique_ptr<WebView>, std::unique_ptr<HttpClient>,
               std::unique_ptr<Haptics>, std::unique_ptr<Reachability>, std::unique_ptr<DeviceFacts>,
               std::unique_ptr<UrlOpener>>
        services_;
    ServiceMode mode_ = ServiceMode::Simulated;
};

}  // namespace services
