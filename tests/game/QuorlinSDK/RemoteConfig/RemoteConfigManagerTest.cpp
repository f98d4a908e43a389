/*
 * Follows a launch as it registers its current settings as defaults, fetches and activates the
 * server's values, applies them key by key, raises an event and becomes ready. Each test builds a
 * Launch, tells the simulated service how to answer, starts the manager and steps the world;
 * results are then read from the manager, its static fields and the captured log. Static settings
 * outlive a Launch, so they are reset around each test, and again for each launch where one test
 * loops over several.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigParam.h"
#include "Scripts/EventGlobalManager.h"
#include "services/registry/ServiceRegistry.h"
#include "services/remote_config/SimRemoteConfigClient.h"
#include "support/TestWorld.h"

using engine::LogLevel;
using services::FetchOutcome;
using services::ScriptedFetch;
using services::TaskStatus;

namespace {

// The keys in the order a fetched set is applied.
const std::vector<std::string> kApplyOrder = {
    "AppOpenAds",
    "FirstSessionAppOpenAds",
    "AppResumeAds",
    "config_max_day_send_revenue",
    "min_value_revenue",
    "AdsEnabled",
    "TryGetAOATime",
    "GDPR",
    "InterAdsCooldown",
    "StopStartBannerAutoRefresh",
    "DisableAdPlacements",
    "InterAdsCooldownOverride",
    "ShowChooseRole",
    "EnableAurio",
    "PlayerSpawnPointIndex",
    "EnableRaycastInteract",
    "EnableHandMovingAnim",
    "ShowTutTapTargetIndicator",
    "OnboardingIndex",
    "LevelsGroupIndexAndroid",
    "SwitchPrankBubbleIconToHand",
    "NativeCloseDelay",
    "NativeBannerRefreshInterval",
    "UseCorvidNative",
    "UseCorvidBanner",
    "UseCorvidReward",
    "UsePelicanReward",
    "EnableBreakAdsInter",
    "RandomizeCloseButtonPosition",
    "tarnel_native_config",
};

// One launch: a fresh runtime with the simulated service, a captured log and the manager.
struct Launch {
    // Listens before anything is started and notes isReady at each raise, so the list's length is
    // the number of raises and its values tell whether readiness came first.
    Launch() {
        hub->onRemoteConfigFetched.Add(this, [this] { readyWhenRaised.push_back(manager->isReady); });
    }

    services::SimRemoteConfigClient& Sim() {
        return *services::ServiceRegistry::Current().Find<services::SimRemoteConfigClient>();
    }
    // Starts the manager and runs until every answer of the chain has come.
    void Start() {
        manager->StartAsync();
        // The answers arrive over several steps: the defaults are in after one and the fetch has
        // been asked for after two, so eight leave room for the rest.
        world.Step(8);
    }
    // The keys of the "[RemoteConfig] key = value" lines, in order.
    std::vector<std::string> AppliedKeys() const {
        std::vector<std::string> keys;
        for (const auto& line : log.Lines()) {
            // The prefix is 15 characters long. In "[RemoteConfig] GDPR = false" the separator is
            // at 19, so substr(15, 4) gives GDPR. Lines without " = ", such as the one about a
            // completed fetch, are passed over.
            const auto eq = line.text.find(" = ");
            if (line.text.rfind("[RemoteConfig] ", 0) == 0 && eq != std::string::npos) {
                keys.push_back(line.text.substr(15, eq - 15));
            }
        }
        return keys;
    }

    // Members are built in this order, so the world and the log capture exist before the two
    // singletons are asked for.
    test::TestWorld world;
    engine::LogCapture log;
    RemoteConfigManager* manager = RemoteConfigManager::Instance();
    EventGlobalManager* hub = EventGlobalManager::Instance();
    std::vector<bool> readyWhenRaised;
};

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    // Reset before the test as well as after it, so that values left by other tests do not count
    // as the built-in ones.
    void SetUp() override { RemoteConfigManager::ResetStatics(); }
    void TearDown() override {
        RemoteConfigManager::ResetStatics();
        // A test may set this hook to a lambda that refers to one of its locals, so it must not
        // outlive that test.
        RemoteConfigManager::savedPlayerSpawnPointIndex = nullptr;
    }
};

TEST_F(RemoteConfigManagerTest, RegistersTheCurrentValuesAsDefaultsAndAlwaysAsksTheServer) {
    Launch run;
    // Set before the start, on the component as well as in a static field, because the values held
    // at that moment are the ones registered: false, true and 7 in the table below.
    run.manager->shouldShowAds = false;
    run.manager->showChooseRole = true;  // as set on the component in the scene
    RemoteConfigManager::tryGetAoaTime = 7;
    run.manager->StartAsync();
    run.manager->StartAsync();  // once per run
    run.world.Step();

    struct Case {
        const char* key;
        const char* text;
    };
    // Values are compared as text: whole floats have no decimals (90), booleans are words, and
    // collections are compact JSON.
    const Case cases[] = {
        {"min_value_revenue", "0.1"},  {"config_max_day_send_revenue", "1"},
        {"AdsEnabled", "false"},       {"GDPR", "true"},
        {"TryGetAOATime", "7"},        {"InterAdsCooldown", "90"},
        {"DisableAdPlacements", "[]"}, {"InterAdsCooldownOverride", R"({"Idle":45})"},
        {"ShowChooseRole", "true"},    {"PlayerSpawnPointIndex", "1"},
        {"NativeCloseDelay", "3"},     {"NativeBannerRefreshInterval", "10"},
        {"tarnel_native_config", ""},
    };
    for (const auto& c : cases) {
        const services::ConfigValue v = run.Sim().GetValue(c.key);
        // The source tells a registered default from a key that nobody registered, which the text
        // cannot do for tarnel_native_config, as its default is empty.
        EXPECT_EQ(v.source, services::ValueSource::Default) << c.key;
        EXPECT_EQ(v.AsString(), c.text) << c.key;
    }
    // One call despite the two starts. The 30 matches the number of keys in kApplyOrder.
    ASSERT_EQ(run.Sim().calls.Count("SetDefaults"), 1);
    EXPECT_EQ(run.Sim().calls.Last("SetDefaults")->args[0], "30");
    // After the second step the fetch has been asked for, and again just once.
    run.world.Step();
    ASSERT_EQ(run.Sim().calls.Count("Fetch"), 1);
    EXPECT_EQ(run.Sim().calls.Last("Fetch")->args[0], "0");
}

TEST_F(RemoteConfigManagerTest, AFetchedSetIsAppliedInKeyOrderThenRaisedThenReady) {
    Launch run;
    // Listed in another order than kApplyOrder, where min_value_revenue comes fifth and not first,
    // so the order of applying cannot be taken from the order of sending.
    const std::pair<const char*, const char*> server[] = {
        {"min_value_revenue", "0.25"},
        {"config_max_day_send_revenue", "4"},
        {"AdsEnabled", "false"},
        {"GDPR", "false"},
        {"AppOpenAds", "false"},
        {"FirstSessionAppOpenAds", "false"},
        {"AppResumeAds", "false"},
        {"TryGetAOATime", "5"},
        {"InterAdsCooldown", "120.5"},
        {"StopStartBannerAutoRefresh", "false"},
        {"DisableAdPlacements", R"(["Reward_Shop","Idle"])"},
        {"InterAdsCooldownOverride", R"({"Break":30,"Shop":60})"},
        {"ShowChooseRole", "true"},
        {"EnableAurio", "false"},
        {"PlayerSpawnPointIndex", "3"},
        {"EnableRaycastInteract", "false"},
        {"EnableHandMovingAnim", "false"},
        {"ShowTutTapTargetIndicator", "true"},
        {"OnboardingIndex", "1"},
        {"LevelsGroupIndexAndroid", "2"},
        {"SwitchPrankBubbleIconToHand", "true"},
        {"NativeCloseDelay", "5"},
        {"NativeBannerRefreshInterval", "20"},
        {"UseCorvidNative", "false"},
        {"UseCorvidBanner", "true"},
        {"UseCorvidReward", "true"},
        {"UsePelicanReward", "true"},
        {"EnableBreakAdsInter", "true"},
        {"RandomizeCloseButtonPosition", "true"},
        {"tarnel_native_config", R"({"layout":2})"},
    };
    for (const auto& [key, text] : server) run.Sim().SetServerValue(key, text);
    // Copied at the moment of the raise. If it equals the full list, the last key was applied
    // before listeners were told, and they can read any setting.
    std::vector<std::string> appliedWhenRaised;
    run.hub->onRemoteConfigFetched.Add(&appliedWhenRaised, [&] { appliedWhenRaised = run.AppliedKeys(); });

    run.Start();

    EXPECT_EQ(run.AppliedKeys(), kApplyOrder);
    EXPECT_EQ(appliedWhenRaised, kApplyOrder);
    // A single entry, and false: the event is raised once, and isReady is set after it. A listener
    // must not rely on isReady.
    EXPECT_EQ(run.readyWhenRaised, std::vector<bool>{false});
    EXPECT_TRUE(run.manager->isReady);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "[RemoteConfig] Fetch completed successfully!"));
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "[RemoteConfig] TryGetAOATime = 5"));
    EXPECT_TRUE(
        run.log.Contains(LogLevel::Info, R"([RemoteConfig] InterAdsCooldownOverride = {"Break":30,"Shop":60})"));
    EXPECT_TRUE(run.log.Contains(
        LogLevel::Info, "[RemoteConfig] Remote data loaded and ready (last fetch time 2026-01-01 00:00:00 UTC)."));
    EXPECT_EQ(run.log.Count(LogLevel::Warning, "[RemoteConfig]") + run.log.Count(LogLevel::Error, "[RemoteConfig]"), 0);

    const RemoteConfigManager& m = *run.manager;
    EXPECT_FLOAT_EQ(m.minValueRevenue, 0.25f);
    EXPECT_EQ(m.configMaxDaySendRevenue, 4);
    EXPECT_FALSE(m.shouldShowAds);
    EXPECT_TRUE(m.showChooseRole);
    EXPECT_FLOAT_EQ(m.interCooldown, 120.5f);
    EXPECT_EQ(m.disableAdPlacements, (std::vector<std::string>{"Reward_Shop", "Idle"}));
    // No save hook is set here, so the index stays in this field; with a hook it goes to the saved
    // place instead.
    EXPECT_EQ(m.unsavedPlayerSpawnPointIndex, 3);
    EXPECT_FALSE(RemoteConfigManager::enableGdpr);
    EXPECT_FALSE(RemoteConfigManager::shouldShowOpenAds);
    EXPECT_FALSE(RemoteConfigManager::shouldShowOpenAdsFirstSession);
    EXPECT_FALSE(RemoteConfigManager::shouldShowResumeAds);
    EXPECT_EQ(RemoteConfigManager::tryGetAoaTime, 5);
    EXPECT_FALSE(RemoteConfigManager::canStopAutoRefresh);
    // Not the field behind AdsEnabled, which is shouldShowAds above.
    EXPECT_FALSE(RemoteConfigManager::enableAds);
    EXPECT_FALSE(RemoteConfigManager::enableRaycastInteract);
    EXPECT_FALSE(RemoteConfigManager::enableHandMovingAnim);
    EXPECT_TRUE(RemoteConfigManager::showTutTapTargetIndicator);
    EXPECT_EQ(RemoteConfigManager::onboardingIndex, 1);
    EXPECT_EQ(RemoteConfigManager::levelGroupIndexAndroid, 2);
    EXPECT_TRUE(RemoteConfigManager::switchBubbleIconToHand);
    EXPECT_EQ(RemoteConfigManager::nativeCloseDelay, 5);
    EXPECT_EQ(RemoteConfigManager::nativeBannerRefreshInterval, 20);
    EXPECT_FALSE(RemoteConfigManager::useCorvidNative);
    EXPECT_TRUE(RemoteConfigManager::useCorvidBanner);
    EXPECT_TRUE(RemoteConfigManager::useCorvidReward);
    EXPECT_TRUE(RemoteConfigManager::usePelicanReward);
    EXPECT_TRUE(RemoteConfigManager::enableBreakAdsInter);
    EXPECT_TRUE(RemoteConfigManager::randomizeCloseButtonPosition);
    // The JSON is kept as the text that was sent.
    EXPECT_EQ(RemoteConfigManager::nativeConfig, R"({"layout":2})");
}

TEST_F(RemoteConfigManagerTest, AFetchedCooldownOverrideReplacesTheBuiltInMapAndMissingKeysKeepTheirValues) {
    Launch run;
    run.Sim().SetServerValue("InterAdsCooldownOverride", R"({"Break":30,"Shop":60})");
    run.Sim().SetServerValue("TryGetAOATime", "5");
    run.Start();

    const auto& map = run.manager->interCooldownOverrideMap;
    // Merging would have given three entries, with the built-in Idle beside Break and Shop.
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_FALSE(map.ContainsKey("Idle"));
    ASSERT_NE(map.Find("Break"), nullptr);
    EXPECT_FLOAT_EQ(*map.Find("Break"), 30);
    EXPECT_EQ(RemoteConfigManager::tryGetAoaTime, 5);
    // Keys the server lacks read back their registered defaults, the values already held.
    EXPECT_EQ(run.AppliedKeys(), kApplyOrder);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "[RemoteConfig] InterAdsCooldown = 90"));
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "[RemoteConfig] DisableAdPlacements = []"));
    EXPECT_FLOAT_EQ(run.manager->interCooldown, 90);
    EXPECT_TRUE(run.manager->shouldShowAds);
    EXPECT_EQ(RemoteConfigManager::nativeCloseDelay, 3);
}

TEST_F(RemoteConfigManagerTest, AMalformedValueKeepsTheOldOneAndLaterKeysStillApply) {
    Launch run;
    struct Case {
        const char* key;
        const char* text;
        const char* error;  // null: logged as having no usable value
    };
    // Each row pairs a text with the reason that must be logged for it. 99999999999 exceeds the
    // largest 32-bit int, 2147483647, and 1e300 exceeds the largest float, about 3.4e38; both are
    // well-formed numbers, so they are out of range and not "not a number". An empty text is an
    // error for a boolean, but for a list or a map it counts as having no value, as the next test
    // shows.
    const Case cases[] = {
        {"AdsEnabled", "maybe", "'maybe' is not a boolean"},
        {"TryGetAOATime", "soon", "'soon' is not a whole number"},
        {"InterAdsCooldown", "fast", "'fast' is not a number"},
        {"DisableAdPlacements", "[\"Idle\"", "'[\"Idle\"' is not valid JSON"},
        {"InterAdsCooldownOverride", "[1,2]", "'[1,2]' is not an object of numbers"},
        {"ShowChooseRole", "", "'' is not a boolean"},
        {"PlayerSpawnPointIndex", "99999999999", "'99999999999' is out of range"},
        {"NativeCloseDelay", "2.5", "'2.5' is not a whole number"},
        {"NativeBannerRefreshInterval", "[]", "'[]' is not a whole number"},
        {"UseCorvidNative", "null", "'null' is not a boolean"},
        {"min_value_revenue", "1e300", "'1e300' is out of range"},
        {"config_max_day_send_revenue", "-1", nullptr},  // a valid value among broken ones
    };
    for (const auto& c : cases) run.Sim().SetServerValue(c.key, c.text);
    // This key is the last to be applied, so finding "cfg" afterwards shows that none of the
    // errors before it ended the run.
    run.Sim().SetServerValue("tarnel_native_config", "cfg");
    run.Start();

    for (const auto& c : cases) {
        if (!c.error) continue;
        EXPECT_TRUE(run.log.Contains(
            LogLevel::Error, std::string("[RemoteConfig] Error applying value for key ") + c.key + ": " + c.error))
            << c.key;
    }
    const RemoteConfigManager& m = *run.manager;
    EXPECT_TRUE(m.shouldShowAds);
    EXPECT_EQ(RemoteConfigManager::tryGetAoaTime, -1);
    EXPECT_FLOAT_EQ(m.interCooldown, 90);
    EXPECT_TRUE(m.disableAdPlacements.empty());
    // The text is valid JSON but an array, and the built-in map has to survive it whole. The old
    // map may therefore not be cleared before the new text has been accepted.
    ASSERT_NE(m.interCooldownOverrideMap.Find("Idle"), nullptr);
    EXPECT_EQ(m.interCooldownOverrideMap.Count(), 1u);
    EXPECT_FALSE(m.showChooseRole);
    EXPECT_EQ(m.unsavedPlayerSpawnPointIndex, 1);
    EXPECT_EQ(RemoteConfigManager::nativeCloseDelay, 3);
    EXPECT_TRUE(RemoteConfigManager::useCorvidNative);
    EXPECT_FLOAT_EQ(m.minValueRevenue, 0.1f);
    EXPECT_EQ(m.configMaxDaySendRevenue, -1);
    EXPECT_EQ(RemoteConfigManager::nativeConfig, "cfg");
    // Broken values do not hold up the launch: the event is still raised, once, and the manager
    // becomes ready.
    EXPECT_TRUE(m.isReady);
    EXPECT_EQ(run.readyWhenRaised.size(), 1u);
}

TEST_F(RemoteConfigManagerTest, AJsonNullOrEmptyListValueIsReportedAsHavingNoValue) {
    Launch run;
    // The word null is an error for a boolean in the test above; for a list it is a warning about
    // a missing value, and the old list stays.
    run.Sim().SetServerValue("DisableAdPlacements", "null");
    run.Sim().SetServerValue("InterAdsCooldownOverride", "");
    run.Start();
    EXPECT_TRUE(
        run.log.Contains(LogLevel::Warning, "[RemoteConfig] DisableAdPlacements has null or unsupported value"));
    EXPECT_TRUE(
        run.log.Contains(LogLevel::Warning, "[RemoteConfig] InterAdsCooldownOverride has null or unsupported value"));
    EXPECT_TRUE(run.manager->disableAdPlacements.empty());
    EXPECT_NE(run.manager->interCooldownOverrideMap.Find("Idle"), nullptr);
}

TEST_F(RemoteConfigManagerTest, AFailedFetchOrActivationAppliesNothingAndRaisesNothing) {
    struct Case {
        const char* name;
        FetchOutcome fetch;
        TaskStatus activation;
        const char* logged;  // the line the failure leaves, if any
    };
    // A null last column means that no line is looked for, not that none is written.
    const Case cases[] = {
        {"no server", FetchOutcome::Auto, TaskStatus::Completed, nullptr},
        {"error", FetchOutcome::Error, TaskStatus::Completed, nullptr},
        {"throttled", FetchOutcome::Throttled, TaskStatus::Completed, nullptr},
        {"pending", FetchOutcome::Pending, TaskStatus::Completed, nullptr},
        {"canceled", FetchOutcome::Canceled, TaskStatus::Completed, nullptr},
        {"activation failed", FetchOutcome::Success, TaskStatus::Failed, "[RemoteConfig] Fetch encountered an error."},
        {"activation canceled", FetchOutcome::Success, TaskStatus::Canceled, "[RemoteConfig] Fetch canceled."},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole loop, so each case clears the static fields itself, before
        // its manager is made.
        RemoteConfigManager::ResetStatics();
        Launch run;
        // Except in the first case the server does hold a value, so there is something that could
        // be applied by mistake. If it were, tryGetAoaTime would be 5 and not the built-in -1.
        if (c.fetch != FetchOutcome::Auto) run.Sim().SetServerValue("TryGetAOATime", "5");
        // Both answers are queued before the start, and an activation answer is queued even where
        // it is the fetch that fails.
        run.Sim().Fetches().PushAny(ScriptedFetch{.outcome = c.fetch});
        run.Sim().Activations().PushAny(c.activation);
        run.Start();

        EXPECT_TRUE(run.AppliedKeys().empty()) << c.name;
        EXPECT_TRUE(run.readyWhenRaised.empty()) << c.name;
        EXPECT_FALSE(run.manager->isReady) << c.name;
        EXPECT_EQ(RemoteConfigManager::tryGetAoaTime, -1) << c.name;
        EXPECT_FALSE(run.log.Contains(LogLevel::Info, "[RemoteConfig] Fetch completed successfully!")) << c.name;
        if (c.logged) {
            EXPECT_TRUE(run.log.Contains(LogLevel::Warning, c.logged)) << c.name;
        }
    }
}

TEST_F(RemoteConfigManagerTest, ASpawnPointFromTheServerIsSavedAndIsTheNextLaunchsDefault) {
    int saved = 1;
    // The hook hands out the address of the stored index, and the manager reads and writes through
    // it. The local plays the part of a save file: it outlives both launches.
    RemoteConfigManager::savedPlayerSpawnPointIndex = [&saved] { return &saved; };
    {
        // The block ends this launch, with its world and manager, before the next one is built, so
        // the 3 seen there has come by way of the saved index.
        Launch first;
        first.Sim().SetServerValue("PlayerSpawnPointIndex", "3");
        first.Start();
        EXPECT_EQ(saved, 3);
        // With a hook in place the server's value goes to the saved index, and this field keeps
        // its 1.
        EXPECT_EQ(first.manager->unsavedPlayerSpawnPointIndex, 1);
    }
    Launch offline;  // this launch cannot fetch
    offline.manager->StartAsync();
    offline.world.Step();
    // Read after one step: the default was taken from the saved index when it was registered,
    // before any fetch could answer.
    EXPECT_EQ(offline.Sim().GetValue("PlayerSpawnPointIndex").AsString(), "3");
    offline.world.Step(8);
    // With no value on the server the launch does not become ready, and the saved index is not
    // touched.
    EXPECT_FALSE(offline.manager->isReady);
    EXPECT_EQ(saved, 3);
}

TEST_F(RemoteConfigManagerTest, AManagerDestroyedBeforeTheAnswersComeIsLeftAlone) {
    Launch run;
    run.Sim().SetServerValue("TryGetAOATime", "5");
    run.manager->StartAsync();
    // Destroyed before the first step, while the answer to its first request is still to come. The
    // chain has to end there, so no fetch is counted. The manager pointer must not be used from
    // here on; the checks read the simulated service, a static field and the launch's own list.
    engine::DestroyImmediate(&run.manager->Object());
    run.world.Step(8);
    EXPECT_EQ(run.Sim().calls.Count("Fetch"), 0);
    EXPECT_EQ(RemoteConfigManager::tryGetAoaTime, -1);
    EXPECT_TRUE(run.readyWhenRaised.empty());
}

}  // namespace
