/*
 * Tests the simulated native ad plugin, whose units answer by sending named messages with a text
 * payload to a listener object. A router carries each message to the handler registered under that
 * object's name, and the fixture's handler records what arrives. The tests script a load or show,
 * call the unit and step the world before reading the records. The last test uses a router of its
 * own to check which messages it lets through.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"
#include "services/native_ads/SimNativeAdPlugin.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SimNativeAdPluginTest : public ::testing::Test {
protected:
    // A unit wired the way the game wires one: listener object and the six callback names.
    std::shared_ptr<NativeAdManager> MakeUnit(const std::string& object) {
        auto unit = plugin.CreateManager();
        unit->Init();
        // This name is the address for the unit's messages, so it must equal the one registered
        // with the router below, or nothing reaches the handler.
        unit->SetListenerObject(object);
        unit->SetAdLoadedListener("OnNativeAdLoaded");
        unit->SetAdOpenedListener("OnNativeAdOpened");
        unit->SetAdLoadFailListener("OnNativeAdLoadFail");
        unit->SetAdClosedListener("OnNativeAdClosed");
        unit->SetAdPaidListener("OnNativeAdPaid");
        unit->SetAdClickListener("OnNativeAdClick");
        plugin.Router().Register(object, [this](const std::string& method, const std::string& text) {
            // The three lists grow together, so one index gives a message's name, payload and
            // arrival time.
            messages.push_back(method);
            texts.push_back(text);
            times.push_back(engine::Time::UnscaledTime());
        });
        return unit;
    }
    test::TestWorld world;
    SimNativeAdPlugin plugin;
    std::vector<std::string> messages;
    std::vector<std::string> texts;
    std::vector<double> times;
};

TEST_F(SimNativeAdPluginTest, ALoadedAdOpensPaysAndClosesNoEarlierThanTheCloseDelay) {
    auto unit = MakeUnit("NativeAdObject_n1");
    plugin.Loads().Push("n1", AdLoad{.networkName = "NativeNet", .revenue = 0.05});
    // The ad is watched for 1 s but shown below with a close delay of 3 s; the longer of the two
    // decides when it closes.
    plugin.Shows().Push("n1", AdShow{.seconds = 1});
    unit->LoadNativeAd("n1");
    EXPECT_TRUE(messages.empty());
    world.Step();
    ASSERT_EQ(messages, (std::vector<std::string>{"OnNativeAdLoaded"}));

    unit->ShowNativeAd("Inter", 3, false);
    world.StepSeconds(3.1);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"OnNativeAdLoaded", "OnNativeAdOpened", "OnNativeAdPaid", "OnNativeAdClosed"}));
    EXPECT_NEAR(times[3] - times[1], 3.0, 0.021);  // watched for 1 s, but the close button waits 3 s
    // Index 2 is the paid message, whose payload is JSON. The network name and revenue come from
    // the scripted load, the placement from the show call.
    const auto paid = nlohmann::json::parse(texts[2]);
    EXPECT_EQ(paid["AdUnitIdentifier"], "n1");
    EXPECT_EQ(paid["Placement"], "Inter");
    EXPECT_EQ(paid["NetworkName"], "NativeNet");
    EXPECT_EQ(paid["CountryCode"], "US");
    EXPECT_DOUBLE_EQ(paid["Revenue"].get<double>(), 0.05);
    EXPECT_EQ(paid["AdFormat"], "native");
}

TEST_F(SimNativeAdPluginTest, AFailedLoadAnswersLoadFailAndAShowWithoutAnAdDoesNothing) {
    auto unit = MakeUnit("NativeAdObject_n1");
    plugin.Loads().PushAny(AdLoad{.fill = false, .error = "no fill"});
    unit->LoadNativeAd("n1");
    world.Step();
    unit->ShowNativeAd("Inter", 0, false);
    // Waits long enough for an opened, paid or closed message to turn up, so the single entry
    // shows that the call had no effect.
    world.StepSeconds(4);
    EXPECT_EQ(messages, (std::vector<std::string>{"OnNativeAdLoadFail"}));
    EXPECT_EQ(texts[0], "no fill");
}

TEST_F(SimNativeAdPluginTest, TheBannerHasAHeightOnlyWhileShown) {
    auto unit = MakeUnit("NativeBannerObject");
    plugin.State().bannerHeightPx = 120;
    unit->LoadNativeAd("nb");
    world.Step();
    // A loaded banner still reports 0; the configured height applies only between show and close.
    EXPECT_EQ(unit->GetBannerHeight(), 0);
    unit->ShowNativeAdBanner(10, 5);
    EXPECT_EQ(unit->GetBannerHeight(), 120);
    unit->CloseNativeAdBanner();
    EXPECT_EQ(unit->GetBannerHeight(), 0);
    // The height drops at once on closing, while the closed message is looked for after a step.
    world.Step();
    EXPECT_EQ(messages.back(), "OnNativeAdClosed");
}

TEST_F(SimNativeAdPluginTest, TheRouterDispatchesOnlyTheSixCallbacksToKnownLiveObjects) {
    engine::LogCapture logs;
    NativeMessageRouter router;
    std::vector<std::string> got;
    world.Scene();
    auto* owner = engine::CreateObject("NativeAdObject_x");
    // Passing the owner ties the registration to that object's life, so nobody has to remove it by
    // hand.
    router.Register(
        "NativeAdObject_x", [&](const std::string& m, const std::string&) { got.push_back(m); }, owner);

    EXPECT_TRUE(router.Deliver("NativeAdObject_x", "OnNativeAdClick", ""));
    // The object is known here, but the method isn't one of the accepted callbacks, so the message
    // is refused with a warning. The next call is the reverse: an accepted callback for an unknown
    // object.
    EXPECT_FALSE(router.Deliver("NativeAdObject_x", "Destroy", ""));
    EXPECT_FALSE(router.Deliver("Nobody", "OnNativeAdLoaded", ""));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "refused the message 'Destroy'"));

    engine::Destroy(owner);
    // The check comes a step after Destroy; by then the registration has lapsed, and a callback
    // that was delivered before is turned away.
    world.Step();
    EXPECT_FALSE(router.IsRegistered("NativeAdObject_x"));
    EXPECT_FALSE(router.Deliver("NativeAdObject_x", "OnNativeAdClick", ""));
    EXPECT_EQ(got, (std::vector<std::string>{"OnNativeAdClick"}));
}

}  // namespace
