#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

using test::ReadFile;

// Esc opens the settings over the HUD; taps switch sound, music and vibration off, put the camera
// sensitivity at its top, and choose German in the language list. Points are the settings'
// controls on the headless 1920 x 1080 screen.
const char* kChangeSettings = R"(wait 9
key escape
wait 0.5
tap 1320 830
tap 1320 700
tap 1320 570
tap 1365 372
tap 1185 240
wait 0.5
tap 960 550
wait 0.5
quit
)";

// The settings a player changed are there in the next run, which reads them and keeps them.
TEST(SettingsRunTest, TheSettingsAndTheLanguageSurviveARestart) {
    test::TempDir data;
    const std::string common = "--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path();
    const test::HearthRun changed =
        test::RunHearth(common + " --frames 3000 --script " + data.Write("settings.txt", kChangeSettings));
    ASSERT_EQ(changed.exitCode, 0) << changed.output;
    const auto check = [&](const char* run) {
        SCOPED_TRACE(run);
        const nlohmann::json prefs = nlohmann::json::parse(ReadFile(data.Path() + "/prefs.json"));
        const nlohmann::json& setting = prefs.at("GameData").at("setting");
        EXPECT_EQ(setting["soundVolume"], 0.0);
        EXPECT_EQ(setting["musicVolume"], 0.0);
        EXPECT_EQ(setting["haptic"], false);
        EXPECT_NEAR(setting["cameraSpeed"].get<double>(), 0.45, 1e-6);
        EXPECT_EQ(prefs["Locale"], "de");
    };
    check("the run that changed them");
    const test::HearthRun again = test::RunHearth(common + " --frames 600");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("the saved language"), std::string::npos) << again.output;
    check("the next run");
}

}  // namespace
