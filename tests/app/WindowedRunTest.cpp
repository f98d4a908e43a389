#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestWorld.h"

namespace {

// Ten seconds of walking, looking, tapping and every action, then the window's close button.
constexpr const char* kPlay = R"(set Move 0 1
wait 2
set Move 0 0
drag 640 360 800 380 0.5
hold Jump 0.3
tap 640 360
set Look 5 0
wait 1
set Look 0 0
hold Interact 0.2
hold Throw 0.2
hold Drop 0.2
hold Use 0.2
set Move -1 0
wait 5
set Move 0 0
wait 0.5
close
)";

TEST(WindowedRunTest, UnderAVirtualDisplayTheGamePlaysAScriptAndQuitsOnTheCloseEventSaving) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string script = dir.Write("play.txt", kPlay);
    const std::string data = dir.Path() + "/data";
    // Mesa's software driver keeps allocations the leak checker cannot attribute to us; the
    // timeout only guards against a window that never closes (a loaded machine shows the
    // script's frames slower than 50 a second, and the run takes longer).
    const std::string cmd = "xvfb-run -a -s '-screen 0 1280x720x24' env SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null "
                            "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout 240 " +
                            std::string(HEARTH_BINARY) + " --window --content " + HEARTH_CONTENT_DIR +
                            " --data-dir " + data + " --script " + script + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) output += buf.data();
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;

    EXPECT_NE(output.find("window 1280x720"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[warning]"), std::string::npos) << output;
    // The run lasted the script (the close came from it, not from the guard). Wall time, as the
    // script's frames are never shown faster than 50 a second; game time falls behind it when a
    // loaded machine cannot show that many.
    const auto at = output.find("s of game time) in ");
    ASSERT_NE(at, std::string::npos) << output;
    const double seconds = std::strtod(output.c_str() + at + 19, nullptr);
    EXPECT_GE(seconds, 10.0) << output;
    EXPECT_LT(seconds, 200) << output;
    // Quitting saved the prefs.
    std::ifstream prefs(data + "/prefs.json");
    ASSERT_TRUE(prefs) << "no prefs.json after the close\n" << output;
    EXPECT_FALSE(nlohmann::json::parse(prefs, nullptr, false).is_discarded());
}

}  // namespace
