/*
 * Checks a simulated ad network whose ads are objects with their own events: startup reports,
 * single rewarded loads answered through a future, a preloader that keeps an ad in stock, and app
 * state changes. Scripts decide how each load ends, and stepping the world delivers the results.
 * An ad has to be watched before it is shown, or its events miss the shared list of lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "services/second_ad_network/SimSecondAdNetwork.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SimSecondAdNetworkTest : public ::testing::Test {
protected:
    // Turns the ad's events into text. The payment line joins amount, currency and adapter, as in
    // "paid 20000 USD Adapter".
    void Watch(NetworkAd& ad) {
        ad.onOpened.Add(this, [this] { lines.push_back("opened"); });
        ad.onPaid.Add(this, [this](AdValue v) {
            lines.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " + v.adapterSourceName);
        });
        ad.onClosed.Add(this, [this] { lines.push_back("closed"); });
    }
    test::TestWorld world;
    SimSecondAdNetwork sim;
    std::vector<std::string> lines;
};

TEST_F(SimSecondAdNetworkTest, InitialisationIsReportedOnceOrTwiceWhenScripted) {
    int reports = 0;
    sim.onInitialized.Add(this, [&](NetworkInitStatus s) { reports += s.ok ? 1 : 0; });
    sim.Initialize();
    world.Step(3);
    EXPECT_EQ(reports, 1);
    sim.reportInitTwice = true;
    sim.Initialize();
    world.Step(3);
    // The count runs on from the first part: 1 report before, plus 2 for the second Initialize,
    // gives 3.
    EXPECT_EQ(reports, 3);
}

TEST_F(SimSecondAdNetworkTest, ALoadedRewardedAdOpensPaysInMicrosRewardsAndCloses) {
    // Revenue is scripted in whole currency units but paid in millionths: 0.02 * 1,000,000 =
    // 20000.
    sim.RewardedLoads().Push("rw", AdLoad{.networkName = "Adapter", .revenue = 0.02});
    const auto load = sim.LoadRewarded("rw");
    EXPECT_FALSE(load.IsDone());
    world.Step();
    ASSERT_TRUE(load.IsDone());
    ASSERT_TRUE(load.Value().ad);
    const auto ad = load.Value().ad;
    Watch(*ad);

    ASSERT_TRUE(ad->CanShow());
    ad->Show([this] { lines.push_back("reward"); });
    // The ad stops being showable as soon as Show is called, before another frame runs.
    EXPECT_FALSE(ad->CanShow());
    world.StepSeconds(3.1);
    EXPECT_EQ(lines, (std::vector<std::string>{"opened", "paid 20000 USD Adapter", "reward", "closed"}));
}

TEST_F(SimSecondAdNetworkTest, AFailedRewardedLoadGivesNoAdAndTheError) {
    sim.RewardedLoads().PushAny(AdLoad{.fill = false, .error = "no fill"});
    const auto load = sim.LoadRewarded("rw");
    world.Step();
    ASSERT_TRUE(load.IsDone());
    // A failed load still completes its future, so callers must test the ad for null and not just
    // wait for IsDone.
    EXPECT_EQ(load.Value().ad, nullptr);
    EXPECT_EQ(load.Value().error, "no fill");
}

TEST_F(SimSecondAdNetworkTest, ThePreloaderKeepsAnAdReadyAndRetriesAfterAFailure) {
    std::vector<std::string> reports;
    sim.onPreloaded.Add(this, [&](std::string u) { reports.push_back("preloaded " + u); });
    sim.onPreloadFailed.Add(this, [&](std::string u, std::string) { reports.push_back("failed " + u); });
    sim.onExhausted.Add(this, [&](std::string u) { reports.push_back("exhausted " + u); });
    // Only the first fill is scripted to fail. The retry takes the default outcome, which is why
    // the payment below is 10000 micros from SimNetwork.
    sim.PreloadFills().Push("aoa", AdLoad{.fill = false});

    sim.StartPreloader("aoa");
    world.Step();
    EXPECT_FALSE(sim.IsAdAvailable("aoa"));
    EXPECT_EQ(sim.DequeueAd("aoa"), nullptr);
    // The retry comes after a delay measured in seconds, so the single frame above was too short
    // for it.
    world.StepSeconds(2.1);
    ASSERT_TRUE(sim.IsAdAvailable("aoa"));

    auto ad = sim.DequeueAd("aoa");
    ASSERT_NE(ad, nullptr);
    // Taking the ad empties the stock at once and makes the preloader fetch the next one, which is
    // there a frame later.
    EXPECT_FALSE(sim.IsAdAvailable("aoa"));
    world.Step();
    EXPECT_TRUE(sim.IsAdAvailable("aoa"));
    EXPECT_EQ(reports, (std::vector<std::string>{"failed aoa", "preloaded aoa", "exhausted aoa", "preloaded aoa"}));

    Watch(*ad);
    // No reward callback is passed here, so the lines hold no reward.
    ad->Show();
    world.StepSeconds(3.1);
    EXPECT_EQ(lines, (std::vector<std::string>{"opened", "paid 10000 USD SimNetwork", "closed"}));
}

TEST_F(SimSecondAdNetworkTest, EnginePauseAndResumeArriveAsBackgroundAndForeground) {
    std::vector<AppState> states;
    sim.onAppStateChanged.Add(this, [&](AppState s) { states.push_back(s); });
    world.Runtime().SendPause(true);
    world.Runtime().SendPause(false);
    // Both changes wait in a queue until the next frame, which then delivers them in the order
    // they were sent.
    EXPECT_TRUE(states.empty());
    world.Step();
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

}  // namespace
