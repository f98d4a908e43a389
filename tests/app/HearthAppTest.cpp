#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HearthAppTest, HeadlessRunOfAHundredFramesExitsCleanlyAndReportsItsSpeed) {
    test::TempDir data;
    const test::HearthRun r = test::RunHearth("--headless --frames 100 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 100 frames (2.00 s of game time)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frames per second"), std::string::npos) << r.output;
}

TEST(HearthAppTest, BadOptionsAreRefusedWithTheUsage) {
    const test::HearthRun r = test::RunHearth("--frames many");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames takes a whole number"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage: hearth"), std::string::npos);
}

TEST(HearthAppTest, BrokenContentFailsWithTheFileAndPath) {
    test::TempDir content;
    content.Write("project.json", R"({"scenes": ["scenes/a.json"]})");
    content.Write("scenes/a.json", R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})");
    test::TempDir data;
    const test::HearthRun r = test::RunHearth("--frames 1 --content " + content.Path() + " --data-dir " + data.Path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("scenes/a.json: /objects/0/components/0/type: unknown type 'NoSuchThing'"),
              std::string::npos)
        << r.output;
}

}  // namespace

#include <stb_image.h>

namespace {

TEST(HearthAppTest, ScreenshotRendersOffscreenWithoutADisplay) {
    test::TempDir dir;
    const std::string png = dir.Path() + "/shot.png";
    const test::HearthRun r = test::RunHearth("--screenshot " + png + " --frames 3 --content " +
                                              std::string(HEARTH_CONTENT_DIR) + " --data-dir " + dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    const unsigned char* centre = pixels + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    // The sky clear colour, within the software rasteriser's dithering.
    EXPECT_NEAR(centre[0], 135, 3);
    EXPECT_NEAR(centre[1], 184, 3);
    EXPECT_NEAR(centre[2], 230, 3);
    stbi_image_free(pixels);
}

}  // namespace

namespace {

// The window's renderer is installed by the app: a scene's main camera shows its red box at the
// centre of the screenshot, and --stats reports the frame times.
TEST(HearthAppTest, ScreenshotShowsTheSceneThroughItsCameraAndStatsReportFrameTimes) {
    test::TempDir dir;
    dir.Write("content/project.json", R"({"tags": ["MainCamera"], "scenes": ["scenes/a.json"]})");
    dir.Write("content/looks.json", R"({"assets": {"red": {"type": "Material", "color": [1, 0, 0]}}})");
    dir.Write("content/scenes/a.json", R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Sun", "components": [{"type": "Light", "intensity": 1}]},
        {"name": "Box", "position": [0, 0, 4], "components": [{"type": "MeshFilter", "primitive": "Box"},
            {"type": "MeshView", "materials": [{"$asset": "looks.json#red"}]}]}]})");
    const std::string png = dir.Path() + "/shot.png";
    const test::HearthRun r = test::RunHearth("--screenshot " + png + " --frames 5 --stats --content " + dir.Path() +
                                              "/content --data-dir " + dir.Path());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("frame time over 5 frames on "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("95th percentile"), std::string::npos) << r.output;
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    const unsigned char* centre = pixels + (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    EXPECT_NEAR(centre[0], 255, 3);
    EXPECT_NEAR(centre[1], 0, 3);
    EXPECT_NEAR(centre[2], 0, 3);
    // The corner shows the camera's background, not the window's sky.
    EXPECT_NEAR(pixels[0], 48, 3);
    EXPECT_NEAR(pixels[1], 77, 3);
    EXPECT_NEAR(pixels[2], 120, 3);
    stbi_image_free(pixels);
}

// Sound is heard through OpenAL only when a real window is open; headless runs and screenshots
// keep the silent back-end.
TEST(HearthAppTest, OnlyAWindowedRunSwitchesSoundToOpenAL) {
    struct Case {
        const char* mode;
        bool openAL;
    };
    const Case cases[] = {{"--window", true}, {"--headless", false}, {"--screenshot", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        test::TempDir dir;
        std::string mode = c.mode;
        if (mode == "--screenshot") mode += " " + dir.Path() + "/shot.png";
        const test::HearthRun r = test::RunHearth(
            mode + " --frames 2 --content " + HEARTH_CONTENT_DIR + " --data-dir " + dir.Path(), "ALSOFT_DRIVERS=null");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("sound through OpenAL") != std::string::npos, c.openAL) << r.output;
    }
}

// A windowed run is heard: OpenAL Soft's wave-file driver records the mix, and once the level has
// started its music the recording is far from silence (its peak above -30 dBFS). The tests'
// environment asks OpenAL for its null driver, so the run names the wave driver itself.
TEST(HearthAppTest, AWindowedRunOfTheLevelIsHeardThroughOpenAL) {
    test::TempDir dir;
    const std::string wav = dir.Path() + "/mix.wav";
    const std::string conf = dir.Write("alsoft.conf", "[general]\ndrivers = wave\n[wave]\nfile = " + wav + "\n");
    const test::HearthRun r =
        test::RunHearth("--window --msaa 0 --frames 650 --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " +
                            dir.Path() + "/data",
                        "ALSOFT_DRIVERS=wave ALSOFT_CONF=" + conf);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("sound through OpenAL"), std::string::npos) << r.output;
    // The driver writes 32-bit float samples after the RIFF chunks before "data".
    const std::string bytes = Slurp(wav);
    size_t at = 12;
    float peak = 0;
    size_t samples = 0;
    while (at + 8 <= bytes.size()) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            for (size_t i = at + 8; i + 4 <= bytes.size(); i += 4, ++samples) {
                float v = 0;
                std::memcpy(&v, bytes.data() + i, 4);
                peak = std::max(peak, std::fabs(v));
            }
            break;
        }
        at += 8 + size;
    }
    ASSERT_GT(samples, 44100u) << "less than half a second recorded";
    EXPECT_GT(20 * std::log10(std::max(peak, 1e-9f)), -30.0f) << "the mix is silent";
}

// The same build, seed and frame draw the same screenshot, byte for byte (the model demo: lit,
// skinned characters mid-walk and the first-person arms).
TEST(HearthAppTest, ScreenshotsOfTheSameFrameAreTheSameByteForByte) {
    test::TempDir dir;
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        const std::string png = dir.Path() + "/shot" + std::to_string(i) + ".png";
        const test::HearthRun r = test::RunHearth(
            "--screenshot " + png + " --frames 30 --seed 7 --scene scenes/ModelsDemo.json --content " +
            std::string(HEARTH_CONTENT_DIR) + " --data-dir " + dir.Path() + "/data" + std::to_string(i));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        shots[i] = Slurp(png);
    }
    ASSERT_FALSE(shots[0].empty());
    EXPECT_TRUE(shots[0] == shots[1]);
}

// The level's frames are given apart from the loads': the figures after the last scene load
// settled cover only the frames after it.
TEST(HearthAppTest, StatsGiveTheFramesAfterTheLastLoadSettledApart) {
    test::TempDir dir;
    dir.Write("content/project.json", R"({"scenes": ["scenes/a.json"]})");
    dir.Write("content/scenes/a.json", R"({"objects": [{"name": "Box"}]})");
    const std::string common = "--headless --stats --content " + dir.Path() + "/content --data-dir " + dir.Path();
    test::HearthRun r = test::RunHearth(common + " --frames 130");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("frame time over 130 frames on no renderer (headless): mean "), std::string::npos)
        << r.output;
    const size_t at = r.output.find("frame time after the last scene load settled (frame ");
    ASSERT_NE(at, std::string::npos) << r.output;
    long long frame = 0, frames = 0;
    double mean = -1;
    ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                          "frame time after the last scene load settled (frame %lld), over %lld frames: mean %lf ms",
                          &frame, &frames, &mean),
              3)
        << r.output.substr(at);
    EXPECT_EQ(frame + frames, 130);
    EXPECT_GT(frames, 0);
    EXPECT_GE(mean, 0);

    // Before the load has settled there is nothing to give apart.
    r = test::RunHearth(common + " --frames 20");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("after the last scene load settled (frame"), std::string::npos) << r.output;
}

// Beside the settled frames' times, the frames per second they ran at: as fast as the machine
// goes with a frame limit, never above 50 when a script's frames are shown at 50 a second.
TEST(HearthAppTest, StatsGiveTheFramesPerSecondOfTheSettledFrames) {
    test::TempDir dir;
    dir.Write("content/project.json", R"({"scenes": ["scenes/a.json"]})");
    dir.Write("content/scenes/a.json", R"({"objects": [{"name": "Box"}]})");
    const std::string script = dir.Write("wait.txt", "wait 2.6\nquit\n");
    const std::string common = "--headless --stats --content " + dir.Path() + "/content --data-dir " + dir.Path();
    struct Case {
        std::string args;
        double most;
    };
    for (const Case& c : {Case{" --frames 130", 1e9}, Case{" --script " + script, 50.0}}) {
        SCOPED_TRACE(c.args);
        const test::HearthRun r = test::RunHearth(common + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const size_t at = r.output.find("frame time after the last scene load settled (frame ");
        ASSERT_NE(at, std::string::npos) << r.output;
        const size_t line = r.output.find('\n', at);
        const size_t fps = r.output.rfind(" ms; ", line);
        ASSERT_TRUE(fps != std::string::npos && fps > at) << r.output.substr(at, line - at);
        double rate = -1;
        ASSERT_EQ(std::sscanf(r.output.c_str() + fps, " ms; %lf frames per second", &rate), 1)
            << r.output.substr(at, line - at);
        EXPECT_GT(rate, 0);
        // The starts of paced frames are a share of the second apart or more.
        EXPECT_LE(rate, c.most + 0.05);
    }
}

}  // namespace
