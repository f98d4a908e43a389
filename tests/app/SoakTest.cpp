#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

using test::ReadFile;

// A long headless run of seeded random play: walking, looking, every button, taps and drags. It
// ends cleanly, memory stays flat once the level is in, and the save it leaves loads.
void SoakRun(int frames) {
    test::TempDir data;
    const std::string common = "--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path();
    // Leak checking on (no GL here); no quarantine, so freed memory shows as freed.
    const std::string env = "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=0";
    const test::HearthRun soak =
        test::RunHearth(common + " --random-input 11 --frames " + std::to_string(frames) + " --stats", env);
    ASSERT_EQ(soak.exitCode, 0) << soak.output.substr(soak.output.size() > 4000 ? soak.output.size() - 4000 : 0);
    EXPECT_EQ(soak.output.find("runtime error"), std::string::npos);

    const size_t at = soak.output.find("resident memory:");
    ASSERT_NE(at, std::string::npos) << soak.output;
    double settled = 0, end = 0, most = 0;
    long long frame = 0;
    ASSERT_EQ(std::sscanf(soak.output.c_str() + at,
                          "resident memory: %lf MB after the last scene load settled (frame %lld), %lf MB at the end, "
                          "at most %lf MB",
                          &settled, &frame, &end, &most),
              4)
        << soak.output.substr(at);
    // Flat after the level is in: nothing piles up per frame.
    EXPECT_LE(most, settled * 1.05) << soak.output.substr(at);

    const test::HearthRun again = test::RunHearth(common + " --frames 100", env);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("cannot be read"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("could not be read"), std::string::npos) << again.output;
}

// The long soak is a whole-game run (tests/CMakeLists.txt): scripts/test plays it on the Release
// game. The shorter one stays in the sanitizer build, where a fault anywhere on the way ends the
// run with a report.
TEST(SoakTest, FiftyThousandFramesOfRandomPlayEndCleanlyWithFlatMemoryAndALoadableSave) { SoakRun(50000); }

TEST(SoakTest, FiveThousandFramesOfRandomPlayEndCleanlyWithFlatMemoryAndALoadableSave) { SoakRun(5000); }

// A drawn offscreen frame ends like a shown one, --stats or not (--stats waits for the GL each
// frame anyway): frames never pile up in the software driver, which took about 1 MB a frame.
TEST(SoakTest, ADrawnOffscreenRunWithoutStatsKeepsItsMemoryFlat) {
    test::TempDir data;
    const std::string common = "--content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                               " --random-input 5 --screenshot " + data.Path() + "/shot.png --frames ";
    // The level is in by frame 500; 1,000 frames of play more add nothing that stays. (Frames
    // queued without end added some 15 % here, the sanitizers slowing the game more than the driver.)
    const test::HearthRun loaded = test::RunHearth(common + "500");
    ASSERT_EQ(loaded.exitCode, 0) << loaded.output;
    const test::HearthRun played = test::RunHearth(common + "1500");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_GT(loaded.peakResidentKb, 0);
    EXPECT_LE(played.peakResidentKb, loaded.peakResidentKb * 105 / 100)
        << "at most " << loaded.peakResidentKb / 1024 << " MB after 500 frames, " << played.peakResidentKb / 1024
        << " MB after 1500";
}

// The game is deterministic: the same seed, input and calendar start give the same save, for
// seeded random input and for the scripted first level (walking, looking, picks, a throw and the
// physics of the thrown ball, the rewards and the level change).
TEST(SoakTest, TwoRunsWithTheSameSeedInputAndStartTimeSaveTheSameBytes) {
    const std::string script = std::string(HEARTH_CONTENT_DIR) + "/scripts/first-level.txt";
    const struct {
        const char* name;
        std::string input;
        int frames;
    } cases[] = {
        {"random input", "--random-input 4", 3000},
        {"the first level's script", "--script " + script, 4500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string saves[2];
        for (std::string& save : saves) {
            test::TempDir data;
            const test::HearthRun run = test::RunHearth(
                "--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                " --seed 4 " + c.input + " --start-time 2026-03-01T09:30:00Z --frames " + std::to_string(c.frames));
            ASSERT_EQ(run.exitCode, 0) << run.output;
            save = ReadFile(data.Path() + "/prefs.json");
        }
        ASSERT_FALSE(saves[0].empty());
        EXPECT_EQ(saves[0], saves[1]);
        // The calendar started where it was told to.
        EXPECT_NE(saves[0].find("2026-03-01T09:3"), std::string::npos) << saves[0].substr(0, 2000);
    }
}

}  // namespace
