/*
 * Checks that the simulated analytics service becomes ready only after its dependency check,
 * records each event with its own copy of the parameters, and can write its log as JSON lines.
 * Flags set on the service script the failures, and futures complete when the world steps a frame.
 * The recorded events also tell whether they were logged before the service was ready.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/analytics/SimAnalyticsService.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

class SimAnalyticsServiceTest : public ::testing::Test {
protected:
    test::TestWorld world;
    SimAnalyticsService sim;
};

TEST_F(SimAnalyticsServiceTest, ReadyAFrameAfterTheCheckAndEventsKeepACopyOfTheirParameters) {
    // One vector is refilled for both events, as a caller that saves allocations would do. If the
    // service kept a reference, the later clear calls would change or empty the recorded events.
    std::vector<EventParam> reused{{"level", int64_t{3}}};
    // Logged before the dependency check, so the event is kept and marked beforeReady instead of
    // being dropped.
    sim.LogEvent("early", reused);
    const auto check = sim.CheckAndFixDependencies();
    EXPECT_EQ(sim.DefaultApp(), nullptr);
    world.Step();
    ASSERT_TRUE(check.IsDone());
    EXPECT_EQ(check.Value(), DependencyStatus::Available);
    EXPECT_NE(sim.DefaultApp(), nullptr);

    reused.clear();
    reused.push_back({"value", 0.5});
    reused.push_back({"mode_play", std::string("normal")});
    sim.LogEvent("late", reused);
    reused.clear();

    ASSERT_EQ(sim.Events().size(), 2u);
    EXPECT_TRUE(sim.Events()[0].beforeReady);
    EXPECT_EQ(sim.Events()[0].params, (std::vector<EventParam>{{"level", int64_t{3}}}));
    EXPECT_FALSE(sim.Events()[1].beforeReady);
    EXPECT_EQ(sim.Events()[1].params, (std::vector<EventParam>{{"value", 0.5}, {"mode_play", std::string("normal")}}));
    EXPECT_EQ(sim.EventsNamed("late").size(), 1u);
}

TEST_F(SimAnalyticsServiceTest, ScriptedUnavailableDependenciesAndAFailedInstallId) {
    sim.dependencyStatus = DependencyStatus::Unavailable;
    sim.installationIdFails = true;
    const auto check = sim.CheckAndFixDependencies();
    const auto id = sim.GetInstallationId();
    world.Step();
    EXPECT_EQ(check.Value(), DependencyStatus::Unavailable);
    // The check completes in this case too, but no app appears. Callers must look at the status,
    // not only at IsDone.
    EXPECT_EQ(sim.DefaultApp(), nullptr);
    ASSERT_TRUE(id.IsDone());
    EXPECT_FALSE(id.Value().Ok());

    // The failure is not remembered: once the flag is cleared, a new request gets an id.
    sim.installationIdFails = false;
    const auto again = sim.GetInstallationId();
    world.Step();
    EXPECT_EQ(again.Value().id, "sim-installation-id");
}

TEST_F(SimAnalyticsServiceTest, TheSinkWritesOneJsonLinePerEvent) {
    test::TempDir dir;
    const std::string path = dir.Path() + "/analytics.jsonl";
    ASSERT_TRUE(sim.OpenSink(path));
    sim.SetUserId("u1");
    sim.LogEvent("tarnel_level_start", {{"level", int64_t{2}}, {"mode_play", std::string("normal")}});
    sim.SetUserProperty("level_reach", "2");

    // The file is read while the service still has it open, so each line must have reached it by
    // the time the logging call returned.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // The user id, the event and the user property each give one line, in call order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["userId"], "u1");
    EXPECT_EQ(lines[1]["event"], "tarnel_level_start");
    EXPECT_EQ(lines[1]["params"]["level"], 2);
    EXPECT_EQ(lines[1]["params"]["mode_play"], "normal");
    EXPECT_EQ(lines[1]["beforeReady"], true);
    EXPECT_EQ(lines[2]["userProperty"], "level_reach");
    // A missing folder is reported as false and is not created.
    EXPECT_FALSE(sim.OpenSink(dir.Path() + "/no/such/folder/x.jsonl"));
}

}  // namespace
