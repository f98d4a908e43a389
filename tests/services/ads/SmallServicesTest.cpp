/*
 * Exercises five small simulated services, one per test: store review, web view, push messaging,
 * attribution and in-game ads. Each test builds its own service inside the fixture's world. Where
 * a service answers later, through a future or an event, the test steps frames before it reads the
 * result; the rest is read straight from the service's records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/World.h"
#include "services/attribution/SimAttributionService.h"
#include "services/ingame_ads/SimInGameAdNetwork.h"
#include "services/push/SimPushMessaging.h"
#include "services/review/SimStoreReview.h"
#include "services/webview/SimWebView.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SmallServicesTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(SmallServicesTest, StoreReviewRequestsAndLaunchesOrFailsAsScripted) {
    SimStoreReview review;
    const auto request = review.RequestReviewFlow();
    world.Step();
    EXPECT_FALSE(request.IsDone());  // two frames by default
    world.Step();
    // A successful request carries the info object that the launch needs, so the two calls have to
    // run in this order.
    ASSERT_TRUE(request.Value().info.has_value());
    const auto launch = review.LaunchReviewFlow(*request.Value().info);
    world.Step(2);
    EXPECT_TRUE(launch.Value().Ok());
    EXPECT_EQ(review.CardsShown(), 1);

    // Both outcomes are scripted to take 1 frame instead of the default two, so the single step
    // below answers the request and the launch together.
    review.Requests().PushAny(ReviewOutcome{.errorCode = "PlayStoreNotFound", .frames = 1});
    review.Launches().PushAny(ReviewOutcome{.errorCode = "InvalidRequest", .frames = 1});
    const auto failed = review.RequestReviewFlow();
    const auto failedLaunch = review.LaunchReviewFlow(ReviewInfo{7});
    world.Step();
    EXPECT_FALSE(failed.Value().info.has_value());
    EXPECT_EQ(failed.Value().errorCode, "PlayStoreNotFound");
    EXPECT_EQ(failedLaunch.Value().errorCode, "InvalidRequest");
    // The failed launch shows no card, so the count stays at the 1 from the first launch.
    EXPECT_EQ(review.CardsShown(), 1);
}

TEST_F(SmallServicesTest, TheWebViewInitialisesAndExchangesMessagesThroughTheQueue) {
    SimWebView view;
    std::vector<std::string> got;
    view.onMessage.Add(this, [&](std::string m) {
        got.push_back(m);
        // The reply is posted from inside the message handler, as a real page exchange would do,
        // and LastReply then holds it.
        view.PostMessage(m == "GetWidth" ? "1920" : "?");
    });
    const auto ready = view.WhenInitialized();
    view.LoadHtml("<html></html>");
    view.PostFromPage("GetWidth");
    // The message was posted before initialisation was reported. One frame delivers both, and
    // until then the handler has not run.
    EXPECT_TRUE(got.empty());
    world.Step();
    EXPECT_TRUE(ready.Value());
    EXPECT_EQ(got, (std::vector<std::string>{"GetWidth"}));
    EXPECT_EQ(view.LastReply(), "1920");
    EXPECT_EQ(view.Html(), "<html></html>");
}

TEST_F(SmallServicesTest, PushTokensAndMessagesArriveOnTheNextFrameOnlyWhenSent) {
    SimPushMessaging push;
    std::vector<std::string> tokens;
    std::vector<std::string> bodies;
    push.onTokenReceived.Add(this, [&](std::string t) { tokens.push_back(t); });
    push.onMessageReceived.Add(this, [&](PushMessage m) { bodies.push_back(m.body); });
    push.SetTokenRegistrationOnInitEnabled(true);
    world.Step(5);
    // Switching registration on produces no token by itself, even after five frames. A test that
    // needs one has to call EmitToken.
    EXPECT_TRUE(tokens.empty());
    push.EmitToken("t1");
    push.EmitToken("t2");
    push.EmitMessage({.body = "hello"});
    EXPECT_TRUE(tokens.empty());
    world.Step();
    // Both tokens arrive in the same frame and keep the order in which they were emitted.
    EXPECT_EQ(tokens, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello"}));
    EXPECT_TRUE(push.TokenRegistrationEnabled());
}

TEST_F(SmallServicesTest, AttributionRecordsEverythingAndNeverCallsTheReceiver) {
    // Counts calls to all four callbacks in one number, so a single unexpected call from the
    // service breaks the zero check below.
    struct Receiver : AttributionReceiver {
        int calls = 0;
        void OnConversionDataSuccess(const std::string&) override { ++calls; }
        void OnConversionDataFail(const std::string&) override { ++calls; }
        void OnAppOpenAttribution(const std::string&) override { ++calls; }
        void OnAppOpenAttributionFailure(const std::string&) override { ++calls; }
    } receiver;
    SimAttributionService attribution;
    // The id is empty before Init and Start have run; afterwards it is a fixed text that tests can
    // compare.
    EXPECT_EQ(attribution.AttributionId(), "");
    attribution.SetDebug(false);
    attribution.Init("dev", "app", &receiver);
    attribution.SetCustomerUserId("guid");
    attribution.Start();
    attribution.SetAdditionalData({{"level_reach", "1"}});
    attribution.SendEvent("af_level", {{"level", "2"}});
    attribution.LogAdRevenue("HUB", 2, 0.01, "USD", {{"placement", "Reward_Shop"}});
    attribution.UpdateUninstallToken("tok");
    world.Step(3);

    EXPECT_EQ(receiver.calls, 0);
    EXPECT_EQ(attribution.AttributionId(), "sim-attribution-id");
    EXPECT_EQ(attribution.CustomerUserId(), "guid");
    EXPECT_EQ(attribution.AdditionalData().at("level_reach"), "1");
    // Ad revenue has its own list, apart from the events, so the first entry in Events is the one
    // given to SendEvent.
    ASSERT_EQ(attribution.Revenues().size(), 1u);
    EXPECT_EQ(attribution.Revenues()[0].currency, "USD");
    EXPECT_EQ(attribution.Events()[0].values.at("level"), "2");
    EXPECT_EQ(attribution.UninstallToken(), "tok");
    // The service keeps the receiver's address although it never calls it. The receiver is
    // declared first and so outlives the service.
    EXPECT_EQ(attribution.Receiver(), &receiver);
}

TEST_F(SmallServicesTest, InGameAdsRememberEachCameraAndTheStart) {
    SimInGameAdNetwork ads;
    world.Scene();
    auto* first = engine::CreateObject("Main Camera");
    // Both objects have the same name on purpose: the service must tell cameras apart by object,
    // or it would remember one instead of two.
    auto* second = engine::CreateObject("Main Camera");
    ads.SetCamera(first);
    ads.Start();
    ads.SetCamera(second);
    EXPECT_EQ(ads.Cameras().size(), 2u);
    EXPECT_EQ(ads.Camera(), second);
    // The camera changed after Start, and that must not count as a second start.
    EXPECT_EQ(ads.StartCount(), 1);
}

}  // namespace
