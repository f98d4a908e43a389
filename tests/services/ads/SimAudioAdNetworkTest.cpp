/*
 * Runs the simulated audio ad network inside a test world and checks the events it raises. The
 * fixture turns each event into a line of text in one shared list, so comparing the list checks
 * wording, order and the absence of extra events together. Tests make a request, step the world to
 * let time pass, and then read the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/audio_ads/SimAudioAdNetwork.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SimAudioAdNetworkTest : public ::testing::Test {
protected:
    SimAudioAdNetworkTest() {
        sim.onInitSuccess.Add(this, [this] { lines.push_back("init"); });
        sim.onInitFailed.Add(this, [this](std::string e, int code) {
            lines.push_back("init failed " + e + " " + std::to_string(code));
        });
        sim.onAvailabilityChanged.Add(
            this, [this](std::string id, bool on) { lines.push_back(id + (on ? " available" : " unavailable")); });
        sim.onShown.Add(this, [this](std::string id) { lines.push_back(id + " shown"); });
        sim.onShowFailed.Add(this, [this](std::string id, std::string e) { lines.push_back(id + " failed " + e); });
        sim.onImpression.Add(this, [this](std::string id, std::string) { lines.push_back(id + " impression"); });
        sim.onClosed.Add(this, [this](std::string id) { lines.push_back(id + " closed"); });
    }
    test::TestWorld world;
    SimAudioAdNetwork sim;
    std::vector<std::string> lines;
};

TEST_F(SimAudioAdNetworkTest, AnIconAdPlaysForItsLengthAndPausedTimeDoesNotCount) {
    sim.adSeconds = 1;
    sim.Initialize("key");
    world.Step();
    ASSERT_TRUE(sim.CreateAdUnit("icon", AudioAdType::AudioIcon));
    ASSERT_TRUE(sim.IsAdAvailable("icon"));
    sim.LinkIcon("icon", nullptr, nullptr, IconAnchor::TopCenter, true);
    sim.ShowAd("icon");
    world.StepSeconds(0.5);
    // Half a second has played. The two paused seconds would run past the one-second length if
    // they counted, yet no closed line may appear; the later 0.6 s brings the played time to 1.1 s
    // and ends the ad.
    sim.SetPaused(true);
    world.StepSeconds(2);
    EXPECT_EQ(lines, (std::vector<std::string>{"init", "icon shown", "icon impression"}));
    sim.SetPaused(false);
    world.StepSeconds(0.6);
    EXPECT_EQ(lines.back(), "icon closed");
    ASSERT_EQ(sim.IconLinks().size(), 1u);
    EXPECT_EQ(sim.IconLinks()[0].anchor, IconAnchor::TopCenter);
}

TEST_F(SimAudioAdNetworkTest, FailedStartUnavailableAdAndUnknownTypeFail) {
    engine::LogCapture logs;
    sim.initSucceeds = false;
    sim.Initialize("key");
    world.Step();
    // The value 9 stands for a type the network doesn't support: the call returns false, logs an
    // error and leaves no placement behind.
    EXPECT_FALSE(sim.CreateAdUnit("odd", static_cast<AudioAdType>(9)));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "Placement type is not supported"));
    EXPECT_FALSE(sim.HasPlacement("odd"));

    // The unit is created although initialisation failed, so the show fails for want of an ad.
    sim.CreateAdUnit("icon", AudioAdType::AudioIcon);
    sim.SetAvailable("icon", false);
    sim.ShowAd("icon");
    world.Step();
    EXPECT_EQ(lines, (std::vector<std::string>{"init failed initialisation failed 1", "icon unavailable",
                                               "icon failed no ad available"}));
}

}  // namespace
