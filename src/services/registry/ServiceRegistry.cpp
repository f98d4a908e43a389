/*
 * Fills the registry's slots, one per service interface, with either the simulated or the
 * do-nothing set. The constructor installs the simulated set, so the accessors can dereference a
 * slot without checking it. A later `Install` replaces the whole set and destroys the old
 * services, so references fetched before it must not be used again. A new interface needs a line
 * in both install functions; otherwise its slot stays empty or keeps the service of the previous
 * mode.
 */
#include "services/registry/ServiceRegistry.h"

#include "engine/core/Log.h"
#include "services/analytics/NullAnalyticsService.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/attribution/NullAttributionService.h"
#include "services/attribution/SimAttributionService.h"
#include "services/audio_ads/NullAudioAdNetwork.h"
#include "services/audio_ads/SimAudioAdNetwork.h"
#include "services/device/NullDeviceFacts.h"
#include "services/device/NullReachability.h"
#include "services/device/SimDeviceFacts.h"
#include "services/device/SimReachability.h"
#include "services/haptics/NullHaptics.h"
#include "services/haptics/SimHaptics.h"
#include "services/http/CurlHttpClient.h"
#include "services/http/NullHttpClient.h"
#include "services/ingame_ads/NullInGameAdNetwork.h"
#include "services/ingame_ads/SimInGameAdNetwork.h"
#include "services/mediation/NullMediationService.h"
#include "services/mediation/SimMediationService.h"
#include "services/native_ads/NullNativeAdPlugin.h"
#include "services/native_ads/SimNativeAdPlugin.h"
#include "services/notifications/NullLocalNotifications.h"
#include "services/notifications/SimLocalNotifications.h"
#include "services/push/NullPushMessaging.h"
#include "services/push/SimPushMessaging.h"
#include "services/remote_config/NullRemoteConfigClient.h"
#include "services/remote_config/SimRemoteConfigClient.h"
#include "services/review/NullStoreReview.h"
#include "services/review/SimStoreReview.h"
#include "services/rewarded_video/NullRewardedVideoNetwork.h"
#include "services/rewarded_video/SimRewardedVideoNetwork.h"
#include "services/second_ad_network/NullSecondAdNetwork.h"
#include "services/second_ad_network/SimSecondAdNetwork.h"
#include "services/url/NullUrlOpener.h"
#include "services/url/SimUrlOpener.h"
#include "services/webview/NullWebView.h"
#include "services/webview/SimWebView.h"

namespace services {

// Default options mean no fixture and no analytics log. The install also asks the current runtime
// for its main queue, so a runtime must be current by the time a registry is built.
ServiceRegistry::ServiceRegistry() { InstallSimulated({}); }

ServiceRegistry::~ServiceRegistry() = default;

// The registry belongs to the current runtime, so a reference kept from one runtime is not the
// registry of the next.
ServiceRegistry& ServiceRegistry::Current() { return engine::Runtime::Current().GetOrCreateSystem<ServiceRegistry>(); }

void ServiceRegistry::Install(const ServiceOptions& options) {
    // The fixture and log paths are not read in this mode.
    if (options.mode == ServiceMode::Null) {
        InstallNull();
    } else {
        InstallSimulated(options);
    }
}

void ServiceRegistry::InstallSimulated(const ServiceOptions& options) {
    // The services that need setup are built first under their simulated types, because the setup
    // calls are made on those types and not through the interfaces. The slots are still untouched
    // here, so an exception during setup would leave the installed services in place.
    auto remoteConfig = std::make_unique<SimRemoteConfigClient>();
    if (!options.remoteConfigFixture.empty()) remoteConfig->LoadFixture(options.remoteConfigFixture);
    auto analytics = std::make_unique<SimAnalyticsService>();
    // A log that cannot be opened costs only a warning; the analytics service is installed all the
    // same.
    if (!options.analyticsLog.empty() && !analytics->OpenSink(options.analyticsLog)) {
        engine::Log::Warning("services: cannot write the analytics log " + options.analyticsLog);
    }
    auto device = std::make_unique<SimDeviceFacts>();
    device->SetFacts(SimDeviceFacts::HostFacts());

    // The interface must be named in each call: left to deduction, `Set` would look for a slot of
    // the simulated type, and the tuple has none.
    Set<MediationService>(std::make_unique<SimMediationService>());
    Set<RewardedVideoNetwork>(std::make_unique<SimRewardedVideoNetwork>());
    Set<SecondAdNetwork>(std::make_unique<SimSecondAdNetwork>());
    // The new plugin brings its own router, so receivers registered with the previous plugin must
    // be registered again.
    Set<NativeAdPlugin>(std::make_unique<SimNativeAdPlugin>());
    Set<AudioAdNetwork>(std::make_unique<SimAudioAdNetwork>());
    Set<InGameAdNetwork>(std::make_unique<SimInGameAdNetwork>());
    Set<AnalyticsService>(std::move(analytics));
    Set<RemoteConfigClient>(std::move(remoteConfig));
    // The token and message relays are members of the service, so subscriptions made on the
    // replaced one do not carry over.
    Set<PushMessaging>(std::make_unique<SimPushMessaging>());
    Set<AttributionService>(std::make_unique<SimAttributionService>());
    // Scheduled entries go with the old service and ids start at 1 again, so an id kept from
    // before may later name a different notification.
    Set<LocalNotifications>(std::make_unique<SimLocalNotifications>());
    Set<StoreReview>(std::make_unique<SimStoreReview>());
    Set<WebView>(std::make_unique<SimWebView>());
    // Only the HTTP client is real; nothing is fetched unless the game is given addresses.
    Set<HttpClient>(std::make_unique<CurlHttpClient>(engine::Runtime::Current().MainQueue()));
    Set<Haptics>(std::make_unique<SimHaptics>());
    Set<Reachability>(std::make_unique<SimReachability>());
    Set<DeviceFacts>(std::move(device));
    Set<UrlOpener>(std::make_unique<SimUrlOpener>());
    // Swapping a single service through `Set` leaves this value alone, so it tells which set was
    // installed last, not what each slot holds.
    mode_ = ServiceMode::Simulated;
}

void ServiceRegistry::InstallNull() {
    Set<MediationService>(std::make_unique<NullMediationService>());
    Set<RewardedVideoNetwork>(std::make_unique<NullRewardedVideoNetwork>());
    Set<SecondAdNetwork>(std::make_unique<NullSecondAdNetwork>());
    // This plugin still has a working router, so game code can register its receivers in either
    // mode.
    Set<NativeAdPlugin>(std::make_unique<NullNativeAdPlugin>());
    Set<AudioAdNetwork>(std::make_unique<NullAudioAdNetwork>());
    Set<InGameAdNetwork>(std::make_unique<NullInGameAdNetwork>());
    Set<AnalyticsService>(std::make_unique<NullAnalyticsService>());
    Set<RemoteConfigClient>(std::make_unique<NullRemoteConfigClient>());
    Set<PushMessaging>(std::make_unique<NullPushMessaging>());
    Set<AttributionService>(std::make_unique<NullAttributionService>());
    Set<LocalNotifications>(std::make_unique<NullLocalNotifications>());
    Set<StoreReview>(std::make_unique<NullStoreReview>());
    Set<WebView>(std::make_unique<NullWebView>());
    Set<HttpClient>(std::make_unique<NullHttpClient>());
    Set<Haptics>(std::make_unique<NullHaptics>());
    Set<Reachability>(std::make_unique<NullReachability>());
    Set<DeviceFacts>(std::make_unique<NullDeviceFacts>());
    Set<UrlOpener>(std::make_unique<NullUrlOpener>());
    mode_ = ServiceMode::Null;
}

}  // namespace services
