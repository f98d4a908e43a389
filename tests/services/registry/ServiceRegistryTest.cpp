/*
 * Checks that each runtime owns one set of services, that a single service or the whole set can be
 * replaced, and that both the simulated and the null set get through a full pass of calls.
 * PlayEveryService makes that pass: it takes each service from the registry, feeds it values from
 * ServiceKeys and steps the world between a request and the call that relies on its answer. A test
 * builds its TestWorld first and asks for ServiceRegistry::Current() afterwards, because the
 * current registry belongs to the running runtime. Answers asked for before the pass are read once
 * it has moved time on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "services/analytics/SimAnalyticsService.h"
#include "services/audio_ads/SimAudioAdNetwork.h"
#include "services/core/ServiceKeys.h"
#include "services/http/CurlHttpClient.h"
#include "services/http/FakeHttpClient.h"
#include "services/mediation/NullMediationService.h"
#include "services/mediation/SimMediationService.h"
#include "services/registry/ServiceRegistry.h"
#include "services/remote_config/SimRemoteConfigClient.h"
#include "services/rewarded_video/SimRewardedVideoNetwork.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

// Calls every operation of every installed service once, the way the game would at start-up and
// in play, then runs a few seconds so every delayed answer arrives.
void PlayEveryService(ServiceRegistry& r, test::TestWorld& world, const ServiceKeys& keys) {
    auto& m = r.Mediation();
    m.SetMainThreadDelivery(true);
    m.SetSdkKey(keys.MediationSdkKey());
    m.Initialize("aoa", "inter", "reward", "banner");
    m.LoadInterstitial("inter");
    m.LoadRewarded("reward");
    m.LoadAppOpen("aoa");
    m.CreateBanner("banner", BannerPosition::TopRight);
    m.SetBannerExtraParameter("banner", "adaptive_banner", "false");
    m.SetBannerWidth("banner", 320);
    m.SetBannerBackgroundColor("banner", engine::Color{0, 0, 0, 0.01f});
    m.StartBannerAutoRefresh("banner");
    // The interstitial, rewarded and app-open loads above are answered while the world steps, so
    // the shows below have something to show.
    world.Step(30);
    m.ShowInterstitial("inter", "Break");
    m.ShowRewarded("reward", "Reward_Shop");
    m.ShowAppOpen("aoa");
    m.ShowBanner("banner");
    m.HideBanner("banner");
    m.StopBannerAutoRefresh("banner");
    (void)m.BannerLayoutHeight("banner");
    (void)m.ScreenDensity();
    (void)m.CountryCode();

    auto& rv = r.RewardedVideo();
    rv.Configure(keys.RewardedVideoAppId(), false);
    // The id returned here is the only handle to the ad; Load and Show both need it.
    const int ad = rv.CreateRewardedAd(keys.RewardedVideoSlotId());
    rv.Load(ad);
    world.Step();
    rv.Show(ad);

    auto& second = r.SecondAds();
    second.SetRaiseEventsOnMainThread(true);
    second.Initialize();
    // The callback runs when the load answers, not here. A result can come without an ad, so the
    // pointer is tested before CanShow is asked.
    second.LoadRewarded("corvid-reward").Then([](const RewardedLoadResult& res) {
        if (res.ad && res.ad->CanShow()) res.ad->Show([] {});
    });
    second.StartPreloader("corvid-aoa");
    world.Step(2);
    // The preloader may have nothing ready, for instance with the null set, so an empty answer
    // skips the show and the pass goes on.
    if (auto aoa = second.DequeueAd("corvid-aoa")) aoa->Show();

    auto unit = r.NativeAds().CreateManager();
    unit->Init();
    // The listener is given by object and method name, and is set before the load so the answer
    // has somewhere to go.
    unit->SetListenerObject("NativeAdObject_n");
    unit->SetAdLoadedListener("OnNativeAdLoaded");
    unit->LoadNativeAd("n");
    world.Step();
    unit->ShowNativeAd("Inter", 1, false);
    unit->ShowNativeAdBanner(10, 5);
    (void)unit->GetBannerHeight();
    unit->CloseNativeAdBanner();
    unit->SetNativeAdConfig("{}");

    auto& audio = r.AudioAds();
    audio.SetLogLevel(AudioAdLogLevel::Info);
    audio.Initialize(keys.AudioAdAppKey());
    audio.CreateAdUnit(keys.AudioAdPlacementId(), AudioAdType::AudioIcon);
    // Both object arguments are null: linking an icon has to get through without any scene object
    // behind it.
    audio.LinkIcon(keys.AudioAdPlacementId(), nullptr, nullptr, IconAnchor::TopCenter, true);
    audio.ShowAd(keys.AudioAdPlacementId());
    // Paused and resumed as a pair, so the placement is not left paused when it is removed.
    audio.SetPaused(true);
    audio.SetPaused(false);
    audio.RemoveAd(keys.AudioAdPlacementId());

    r.InGameAds().SetCamera(nullptr);
    r.InGameAds().Start();

    auto& analytics = r.Analytics();
    analytics.CheckAndFixDependencies();
    analytics.LogEvent("tarnel_session_start", {{"n", int64_t{1}}});
    analytics.SetUserId("guid");
    analytics.SetUserProperty("level_reach", "1");
    analytics.SetSessionTimeout(std::chrono::minutes(30));
    analytics.GetInstallationId();

    auto& rc = r.RemoteConfig();
    // Unlike a real start-up, these three calls do not wait for one another. The pass only needs
    // them to go through, and it ignores the value read afterwards.
    rc.SetDefaults({{"AdsEnabled", true}});
    rc.Fetch();
    rc.Activate();
    (void)rc.GetValue("AdsEnabled").AsBool();

    r.Push().SetTokenRegistrationOnInitEnabled(true);
    auto& attribution = r.Attribution();
    attribution.SetDebug(false);
    attribution.Init(keys.AttributionAppKey(), "app", nullptr);
    attribution.Start();
    attribution.StartAdRevenueModule();
    attribution.LogAdRevenue("HUB", 1, 0.01, "USD", {});

    auto& notes = r.Notifications();
    // Kept until the end of the function, where its status is read after the last seconds have
    // passed.
    auto permission = notes.CreatePermissionRequest();
    notes.RegisterChannel({.id = "GameNotification"});
    // Send returns the id that Cancel needs. The channel is registered first because the
    // notification names it.
    notes.Cancel(notes.Send({.title = "t"}, "GameNotification"));

    // Launching needs the info object that the request returns, so it is chained and skipped when
    // there is none. The lambda holds r by reference, so the registry has to outlive the answer.
    r.Review().RequestReviewFlow().Then([&r](const ReviewRequestResult& res) {
        if (res.info) r.Review().LaunchReviewFlow(*res.info);
    });
    r.Web().WhenInitialized();
    r.Web().LoadHtml("<p></p>");
    r.Web().PostMessage("x");
    r.Haptic().SetEnabled(true);
    r.Haptic().Play(HapticPreset::LightImpact);
    (void)r.Network().NetworkReachable();
    (void)r.Device().Facts();
    (void)r.Device().UniqueIdentifier();
    world.StepSeconds(5);
    (void)permission->Status();
}

TEST(ServiceRegistryTest, TheGameStartsWithSimulatedServicesAndARealHttpClient) {
    test::TestWorld world;
    auto& registry = ServiceRegistry::Current();
    EXPECT_EQ(registry.Mode(), ServiceMode::Simulated);
    EXPECT_NE(registry.Find<SimMediationService>(), nullptr);
    EXPECT_NE(registry.Find<SimRemoteConfigClient>(), nullptr);
    // Http() returns the interface. Casting its address gives null for another class, where
    // casting the reference would throw.
    EXPECT_NE(dynamic_cast<CurlHttpClient*>(&registry.Http()), nullptr);
    EXPECT_EQ(&ServiceRegistry::Current(), &registry);
}

TEST(ServiceRegistryTest, EachRuntimeHasItsOwnServices) {
    SimMediationService* first = nullptr;
    {
        // The inner scope ends the first runtime before the second one starts, and first is not
        // used after it.
        test::TestWorld world;
        first = ServiceRegistry::Current().Find<SimMediationService>();
        first->LoadRewarded("reward");
        world.Step();
        EXPECT_TRUE(first->IsRewardedReady("reward"));
    }
    test::TestWorld world;
    auto* second = ServiceRegistry::Current().Find<SimMediationService>();
    // The same unit was ready in the first runtime. Asking for its state is a firmer check than
    // comparing the two pointers, since a new object may be given the address of a freed one.
    EXPECT_FALSE(second->IsRewardedReady("reward"));
}

TEST(ServiceRegistryTest, TestsSwapOneServiceAndTheNullFlagSwapsThemAll) {
    test::TestWorld world;
    auto& registry = ServiceRegistry::Current();
    // Set is keyed by the interface that callers ask for, while Find looks for the concrete class.
    registry.Set<HttpClient>(std::make_unique<FakeHttpClient>());
    EXPECT_NE(registry.Find<FakeHttpClient>(), nullptr);

    // Install replaces the whole set, including the fake put in just before, so a test that needs
    // both has to install first and swap second. The registry reference itself stays usable.
    registry.Install({.mode = ServiceMode::Null});
    EXPECT_EQ(registry.Mode(), ServiceMode::Null);
    EXPECT_EQ(registry.Find<SimMediationService>(), nullptr);
    EXPECT_EQ(registry.Find<FakeHttpClient>(), nullptr);
    EXPECT_NE(dynamic_cast<NullMediationService*>(&registry.Mediation()), nullptr);
}

TEST(ServiceRegistryTest, NullServicesDoNothingAndStillAnswerWhatTheGameWaitsFor) {
    test::TempDir dir;
    test::TestWorld world({.dataDir = dir.Path()});
    auto& registry = ServiceRegistry::Current();
    registry.Install({.mode = ServiceMode::Null});
    int initialised = 0;
    // Added before the pass calls Initialize, so a second announcement would be counted as well as
    // a missing one.
    registry.Mediation().onSdkInitialized.Add(&initialised, [&] { ++initialised; });
    // These three answers are requested now and read after the pass has stepped the world. The
    // null set must still complete them, or code chained on them would wait for good. The .invalid
    // domain is reserved and does not resolve, so no real page could answer.
    const auto check = registry.Analytics().CheckAndFixDependencies();
    const auto fetch = registry.RemoteConfig().Fetch();
    const auto page = registry.Http().Get("https://example.invalid/");

    PlayEveryService(registry, world, ServiceKeys::Load(world.Runtime().GetContent()));

    // Exactly one: the pass calls Initialize once, and a game waiting for the event must be
    // released even though no SDK is there.
    EXPECT_EQ(initialised, 1);
    // The pass did load this unit, so not being ready shows that the null load brings nothing.
    EXPECT_FALSE(registry.Mediation().IsRewardedReady("reward"));
    EXPECT_EQ(registry.Mediation().BannerLayoutHeight("banner"), 0);
    EXPECT_EQ(check.Value(), DependencyStatus::Unavailable);
    EXPECT_EQ(registry.Analytics().DefaultApp(), nullptr);
    EXPECT_FALSE(fetch.Value().Ok());
    EXPECT_FALSE(page.Value().Ok());
    EXPECT_EQ(registry.NativeAds().CreateManager()->GetBannerHeight(), 0);
    EXPECT_FALSE(registry.Network().NetworkReachable());
    EXPECT_EQ(registry.Device().UniqueIdentifier(), "");
    EXPECT_EQ(registry.Notifications().CreatePermissionRequest()->Status(), PermissionStatus::Denied);
}

TEST(ServiceRegistryTest, TheSimulatedServicesNeverLogAKey) {
    test::TempDir dir;
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR, .dataDir = dir.Path()});
    const ServiceKeys keys = ServiceKeys::Current();
    // Created before the pass, so that the lines written during it are captured.
    engine::LogCapture logs;
    PlayEveryService(ServiceRegistry::Current(), world, keys);

    auto* mediation = ServiceRegistry::Current().Find<SimMediationService>();
    // These checks guard the log search below: they show that the key and the placement did reach
    // the services. Without them the search would also succeed if nothing had been passed at all.
    ASSERT_NE(mediation->calls.Last("SetSdkKey"), nullptr);
    EXPECT_EQ(mediation->calls.Last("SetSdkKey")->args[0], keys.MediationSdkKey());
    EXPECT_EQ(ServiceRegistry::Current().Find<SimRewardedVideoNetwork>()->calls.Count("Show"), 1);
    EXPECT_TRUE(ServiceRegistry::Current().Find<SimAudioAdNetwork>()->HasPlacement(keys.AudioAdPlacementId()));
    for (const auto& line : logs.Lines()) {
        // The slot and placement ids also go through the pass, but they are not among the four
        // values searched for.
        for (const std::string& key :
             {keys.MediationSdkKey(), keys.RewardedVideoAppId(), keys.AttributionAppKey(), keys.AudioAdAppKey()}) {
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
        }
    }
}

TEST(ServiceRegistryTest, StartUpOptionsGiveTheRemoteFixtureAndTheAnalyticsLog) {
    test::TempDir dir;
    test::TestWorld world;
    auto& registry = ServiceRegistry::Current();
    const std::string log = dir.Path() + "/events.jsonl";
    // No mode is given, and the simulated client found below shows that the options default to
    // simulated services.
    registry.Install(
        {.remoteConfigFixture = dir.Write("remote.json", R"({"AdsEnabled": false})"), .analyticsLog = log});
    auto* rc = registry.Find<SimRemoteConfigClient>();
    ASSERT_NE(rc, nullptr);
    // No fetch has been made yet, so the fixture is read during Install.
    EXPECT_TRUE(rc->HasServerValues());
    registry.Analytics().LogEvent("e", {});
    // Mode "r" does not create a file, so opening it proves that the service wrote one. The file
    // is looked for while the registry is still alive, so the event cannot wait for shutdown to
    // reach the disk.
    std::FILE* f = std::fopen(log.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::fclose(f);

    EXPECT_THROW(registry.Install({.remoteConfigFixture = dir.Path() + "/missing.json"}), engine::ContentError);
}

}  // namespace
