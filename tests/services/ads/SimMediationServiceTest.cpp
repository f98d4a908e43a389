/*
 * Exercises the simulated mediation service by scripting how loads and shows turn out, stepping
 * the world and comparing the resulting events. A log object subscribes to the service as the
 * fixture is built, so it hears events from the first call on, and notes each as text with its
 * arrival time. Scripted outcomes are queued before the request that uses them; without one the
 * service falls back to its default, an ad that fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "services/mediation/SimMediationService.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

// Every event of the sim as one line, with the unscaled time it arrived at.
class MediationLog {
public:
    // The handlers capture this log's address, so it must stay where it was built while the
    // service can still raise events.
    explicit MediationLog(SimMediationService& s) {
        s.onSdkInitialized.Add(this, [this] { Note("initialized"); });
        Watch(s.rewarded, "rewarded");
        Watch(s.interstitial, "interstitial");
        s.onRewardReceived.Add(this, [this](AdInfo a) { Note("rewarded reward " + a.placement); });
        s.banner.onLoaded.Add(this, [this](AdInfo a) { Note("banner loaded " + a.adUnitId); });
        s.banner.onRevenuePaid.Add(this, [this](AdInfo) { Note("banner paid"); });
    }
    std::vector<std::string> lines;
    std::vector<double> times;

private:
    // Both fullscreen formats share these handlers. The prefix is captured by value because the
    // argument is a temporary string that is gone once this returns.
    void Watch(FullscreenAdEvents& e, const std::string& f) {
        e.onLoaded.Add(this, [this, f](AdInfo a) { Note(f + " loaded " + a.networkName); });
        e.onLoadFailed.Add(
            this, [this, f](std::string unit, std::string error) { Note(f + " load failed " + unit + ": " + error); });
        e.onDisplayed.Add(this, [this, f](AdInfo a) { Note(f + " displayed " + a.placement); });
        e.onDisplayFailed.Add(this, [this, f](AdInfo, std::string error) { Note(f + " display failed: " + error); });
        // std::to_string prints six decimals, so 0.01 becomes "0.010000" and the first four
        // characters give "0.01".
        e.onRevenuePaid.Add(this, [this, f](AdInfo a) { Note(f + " paid " + std::to_string(a.revenue).substr(0, 4)); });
        e.onHidden.Add(this, [this, f](AdInfo) { Note(f + " hidden"); });
    }
    // Both lists grow together, so times[i] is when lines[i] arrived.
    void Note(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(engine::Time::UnscaledTime());
    }
};

class SimMediationServiceTest : public ::testing::Test {
protected:
    test::TestWorld world;
    SimMediationService sim;
    // Declared after the service because members are built in order and the log subscribes to it
    // in its constructor.
    MediationLog log{sim};
};

TEST_F(SimMediationServiceTest, ARewardedAdFillsIsWatchedToTheEndAndRewards) {
    sim.Initialize("aoa", "inter", "reward", "banner");
    // The two step counts bracket the moment initialisation ends: still pending after 24 steps,
    // finished by 26.
    world.Step(24);
    EXPECT_FALSE(sim.IsInitialized());
    world.Step(2);
    ASSERT_TRUE(sim.IsInitialized());

    sim.LoadRewarded("reward");
    EXPECT_FALSE(sim.IsRewardedReady("reward"));
    world.Step();
    ASSERT_TRUE(sim.IsRewardedReady("reward"));

    sim.ShowRewarded("reward", "Reward_Shop");
    // Showing uses up the loaded ad at once, before any step, so another show needs another load.
    EXPECT_FALSE(sim.IsRewardedReady("reward"));
    world.StepSeconds(3.1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"initialized", "rewarded loaded SimNetwork", "rewarded displayed Reward_Shop",
                                        "rewarded paid 0.01", "rewarded reward Reward_Shop", "rewarded hidden"}));
    // Entry 5 is the hidden event and entry 2 the displayed one, so this measures the ad's own
    // length, with slack because events arrive on whole steps.
    EXPECT_NEAR(log.times[5] - log.times[2], 3.0, 0.021);
    EXPECT_EQ(sim.calls.Ops(), (std::vector<std::string>{"Initialize", "LoadRewarded", "ShowRewarded"}));
}

TEST_F(SimMediationServiceTest, ScriptedNoFillAndAShowOfAnUnloadedUnitFail) {
    sim.Loads(MediationFormat::Rewarded).Push("reward", AdLoad{.fill = false, .error = "no fill"});
    sim.LoadRewarded("reward");
    world.Step();
    EXPECT_FALSE(sim.IsRewardedReady("reward"));

    sim.ShowRewarded("reward", "Reward_Shop");
    // The failed show isn't reported inside the call; its line appears only after the next step.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded load failed reward: no fill"}));
    world.Step();
    EXPECT_EQ(log.lines.back(), "rewarded display failed: ad not ready");

    // The next load takes the default again and fills.
    sim.LoadRewarded("reward");
    world.Step();
    EXPECT_TRUE(sim.IsRewardedReady("reward"));
}

TEST_F(SimMediationServiceTest, ClosedEarlyHidesWithoutARewardAndADisplayFailureShowsNothing) {
    sim.Shows(MediationFormat::Rewarded).PushAny(AdShow{.watch = AdWatch::CloseEarly, .seconds = 1});
    sim.Shows(MediationFormat::Interstitial).PushAny(AdShow{.watch = AdWatch::DisplayFails, .error = "boom"});
    sim.LoadRewarded("reward");
    sim.LoadInterstitial("inter");
    world.Step();
    // Drops the two loaded lines so that the comparison below holds show events only. The times
    // are kept, so from here they no longer pair up with the lines.
    log.lines.clear();

    sim.ShowRewarded("reward", "Reward_A");
    sim.ShowInterstitial("inter", "Break");
    world.StepSeconds(1.1);
    // Closing early costs the reward line but not the paid line, and the failed interstitial
    // yields neither a displayed nor a hidden event.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"rewarded displayed Reward_A", "rewarded paid 0.01",
                                                   "interstitial display failed: boom", "rewarded hidden"}));
}

TEST_F(SimMediationServiceTest, ScriptedNeverInitialisingHangsAsTheRealServiceCan) {
    sim.initializeNever = true;
    sim.Initialize("aoa", "inter", "reward", "banner");
    world.StepSeconds(10);
    EXPECT_FALSE(sim.IsInitialized());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SimMediationServiceTest, TheBannerLoadsReportsItsHeightAndRefreshes) {
    sim.CreateBanner("banner", BannerPosition::TopRight);
    // Creating the banner also starts its load, but the height stays 0 until that load is
    // answered.
    EXPECT_EQ(sim.BannerLayoutHeight("banner"), 0);
    world.Step();
    EXPECT_EQ(sim.BannerLayoutHeight("banner"), 50);

    sim.ShowBanner("banner");
    // The refresh counts as a second load, hence two loaded lines, and brings the new height of
    // 90. The first load, finished before the banner was shown, adds no paid line.
    sim.TriggerBannerRefresh("banner", 90);
    world.Step();
    EXPECT_EQ(sim.BannerLayoutHeight("banner"), 90);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"banner loaded banner", "banner loaded banner", "banner paid"}));

    sim.StopBannerAutoRefresh("banner");
    sim.StartBannerAutoRefresh("banner");
    sim.StopBannerAutoRefresh("banner");
    EXPECT_EQ(sim.calls.Count("StopBannerAutoRefresh"), 2);
    EXPECT_EQ(sim.calls.Count("StartBannerAutoRefresh"), 1);
}

TEST_F(SimMediationServiceTest, ScriptedFailedBannerLoadLeavesNoHeight) {
    sim.Loads(MediationFormat::Banner).Push("banner", AdLoad{.fill = false});
    int failures = 0;
    // Counted here because the shared log doesn't listen for failed banner loads.
    sim.banner.onLoadFailed.Add(this, [&](std::string, std::string) { ++failures; });
    sim.CreateBanner("banner", BannerPosition::TopRight);
    world.Step();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(sim.BannerLayoutHeight("banner"), 0);
}

}  // namespace
