/*
 * Runs the simulated rewarded video network through startup, load, show and destroy, and checks
 * the order of the events it raises. The fixture subscribes to those events and turns each into a
 * line of text in one shared list, so a test can compare a whole sequence at once. Outcomes are
 * scripted before the load, and the tests step the world to let them arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/rewarded_video/SimRewardedVideoNetwork.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SimRewardedVideoNetworkTest : public ::testing::Test {
protected:
    SimRewardedVideoNetworkTest() {
        sim.onStartupResult.Add(this, [this](bool ok) { lines.push_back(ok ? "started" : "start failed"); });
        sim.onLoaded.Add(this, [this](int, std::string revenue) { lines.push_back("loaded " + revenue); });
        sim.onLoadFailed.Add(this, [this](int, std::string e) { lines.push_back("load failed " + e); });
        sim.onShown.Add(this, [this](int, RewardedImpression i) {
            lines.push_back("shown " + i.adUnit + " " + i.networkName + " " + i.revenueText);
        });
        sim.onShowFailed.Add(this, [this](int, std::string e) { lines.push_back("show failed " + e); });
        sim.onRewardEarned.Add(this, [this](int) { lines.push_back("reward"); });
        sim.onDismissed.Add(this, [this](int) { lines.push_back("dismissed"); });
    }
    test::TestWorld world;
    SimRewardedVideoNetwork sim;
    std::vector<std::string> lines;
};

TEST_F(SimRewardedVideoNetworkTest, AFilledAdIsShownWithRevenueAsTextAndRewards) {
    sim.Loads().Push("slot", AdLoad{.networkName = "Net", .revenue = 0.0123});
    sim.Configure("app", true);
    const int ad = sim.CreateRewardedAd("slot");
    sim.Load(ad);
    EXPECT_TRUE(lines.empty());
    world.Step();
    ASSERT_TRUE(sim.IsLoaded(ad));

    sim.Show(ad);
    // Long enough for the whole showing, so the shown, reward and dismissed lines are all in
    // before the comparison.
    world.StepSeconds(3.1);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"started", "loaded 0.0123", "shown slot Net 0.0123", "reward", "dismissed"}));
    // Showing uses the ad up; the same id needs another load first.
    EXPECT_FALSE(sim.IsLoaded(ad));
}

TEST_F(SimRewardedVideoNetworkTest, NoFillFailsTheLoadAndAnUnloadedShowFails) {
    sim.startupSucceeds = false;
    // A failed startup does not silence the ad: its load and show are still answered, each with
    // its own failure.
    sim.Loads().PushAny(AdLoad{.fill = false, .error = "timeout"});
    sim.Configure("app", false);
    const int ad = sim.CreateRewardedAd("slot");
    sim.Load(ad);
    world.Step();
    sim.Show(ad);
    world.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"start failed", "load failed timeout", "show failed ad not loaded"}));
}

TEST_F(SimRewardedVideoNetworkTest, ADestroyedAdRaisesNothingMore) {
    const int ad = sim.CreateRewardedAd("slot");
    sim.Load(ad);
    world.Step();
    sim.Show(ad);
    sim.Destroy(ad);
    world.StepSeconds(4);
    // Nothing is scripted, so the load takes the default fill at 0.01. Show was already called
    // when Destroy ran, yet no shown line may follow.
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded 0.01"}));
    // The id of a destroyed ad is not handed out again, even for the same slot.
    EXPECT_NE(sim.CreateRewardedAd("slot"), ad);
}

}  // namespace
