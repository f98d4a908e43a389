/*
 * Checks the simulated device services: device facts, network reachability, haptics and local
 * notifications. Some state lives outside the service objects, such as the identifier in the prefs
 * and the engine's reachability flag, so those tests also read it from there. Notification tests
 * step frames to get the permission answer and move the world's clock to make a notification due,
 * so they need no real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/runtime/Application.h"
#include "services/device/SimDeviceFacts.h"
#include "services/device/SimReachability.h"
#include "services/haptics/SimHaptics.h"
#include "services/notifications/SimLocalNotifications.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

TEST(DeviceFactsTest, TheUniqueIdentifierIsMadeOnceAndKeptInThePrefs) {
    test::TempDir dir;
    std::string first;
    {
        // The inner scope closes the first world before a second one opens on the same data
        // folder, as when an app is restarted. Only what was saved in the prefs can carry the
        // identifier across.
        test::TestWorld world({.dataDir = dir.Path()});
        SimDeviceFacts device;
        first = device.UniqueIdentifier();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(device.UniqueIdentifier(), first);
    }
    test::TestWorld again({.dataDir = dir.Path()});
    EXPECT_EQ(SimDeviceFacts().UniqueIdentifier(), first);
    EXPECT_EQ(engine::Prefs::Current().GetString(SimDeviceFacts::kIdentifierKey), first);
}

TEST(DeviceFactsTest, HostFactsFillWhatTheMachineTellsAndDefaultsTheRest) {
    const DeviceFactsData host = SimDeviceFacts::HostFacts();
    // Cores and memory differ between machines, so they are only checked to be positive; the facts
    // below have fixed defaults and are compared exactly.
    EXPECT_GT(host.cpuCores, 0);
    EXPECT_GT(host.systemMemoryMb, 0);
    EXPECT_EQ(host.screenWidth, 1920);
    EXPECT_EQ(host.deviceName, "unknown");
    EXPECT_EQ(host.culture, "en-US");

    SimDeviceFacts device;
    device.MutableFacts().culture = "de-DE";
    EXPECT_EQ(device.Facts().culture, "de-DE");
}

TEST(ReachabilityTest, FollowsTheEnginesFlagAndTestsSwitchIt) {
    test::TestWorld world;
    SimReachability reach;
    EXPECT_TRUE(reach.NetworkReachable());
    reach.SetReachable(false);
    // The switch goes through to the engine's own flag, so code that asks the engine directly sees
    // the same answer.
    EXPECT_FALSE(engine::Application::InternetReachable());
    EXPECT_FALSE(reach.NetworkReachable());
    // Leaves the engine's flag the way the test found it.
    reach.SetReachable(true);
}

TEST(HapticsTest, PlaysOnlyWhileSwitchedOnAndRecordsTheSwitches) {
    SimHaptics haptics;
    haptics.Play(HapticPreset::LightImpact);
    haptics.SetEnabled(false);
    // Played while switched off, so it is dropped and not saved up for when haptics come back on.
    haptics.Play(HapticPreset::HeavyImpact);
    haptics.SetEnabled(true);
    EXPECT_EQ(haptics.Played(), (std::vector<HapticPreset>{HapticPreset::LightImpact}));
    EXPECT_EQ(haptics.Switches(), (std::vector<bool>{false, true}));
}

class SimLocalNotificationsTest : public ::testing::Test {
protected:
    // Frames until the request stops being pending.
    int FramesToAnswer(const PermissionRequest& r) {
        // The cap of 100 frames ends the loop if no answer ever comes; the caller's comparison
        // with 2 or 3 then fails instead of the test hanging.
        int frames = 0;
        while (r.Status() == PermissionStatus::Pending && frames < 100) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    test::TestWorld world;
    SimLocalNotifications sim;
};

TEST_F(SimLocalNotificationsTest, PermissionIsAllowedAfterSomeFramesAndIdsCountFromOne) {
    sim.answerFrames = 3;
    const auto request = sim.CreatePermissionRequest();
    EXPECT_EQ(request->Status(), PermissionStatus::Pending);
    EXPECT_EQ(FramesToAnswer(*request), 3);
    EXPECT_EQ(request->Status(), PermissionStatus::Allowed);

    sim.RegisterChannel({.id = "GameNotification", .name = "Quorlin Channel"});
    const auto fire = engine::Clock::Current().LocalNow() + std::chrono::hours(1);
    const int a = sim.Send({.title = "Come back", .fireTime = fire}, "GameNotification");
    const int b =
        sim.Send({.title = "Again", .fireTime = fire, .repeatInterval = std::chrono::seconds(60)}, "GameNotification");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    sim.Cancel(a);
    // Id 99 was never given out, and cancelling it has no effect.
    sim.Cancel(99);
    ASSERT_EQ(sim.Scheduled().size(), 1u);
    // Cancelling the first notification does not renumber the second.
    EXPECT_EQ(sim.Scheduled()[0].id, 2);
    EXPECT_TRUE(sim.Due().empty());
    // Moves the clock by exactly the hour set above, so a notification counts as due when its fire
    // time is reached, not only after it has passed.
    world.Clock().Advance(std::chrono::hours(1));
    EXPECT_EQ(sim.Due().size(), 1u);
    EXPECT_EQ(sim.Channels().size(), 1u);
}

TEST_F(SimLocalNotificationsTest, ScriptedDenialAnswersDenied) {
    sim.answer = PermissionStatus::Denied;
    const auto request = sim.CreatePermissionRequest();
    // answerFrames is not set here, so this also fixes the default wait at two frames.
    EXPECT_EQ(FramesToAnswer(*request), 2);
    EXPECT_EQ(request->Status(), PermissionStatus::Denied);
}

}  // namespace
