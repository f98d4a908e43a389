/*
 * Starts the game with command-line options through RunHearth and judges each run by its exit code
 * and by text in its output, such as the count of frames it ran. A test writes its script into one
 * temporary folder and gives the game another for its data. A run ends at the script's quit or at
 * its frame limit, whichever comes first.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

class ScriptOptionTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests share no data folder, but several
    // runs inside one test do.
    std::string Common() { return "--content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path(); }
    test::TempDir data;
    test::TempDir scripts;
};

TEST_F(ScriptOptionTest, AScriptPlaysFrameByFrameAndCanEndTheRun) {
    const std::string file = scripts.Write("walk.txt", "# tap, wait and stop\ntap 960 540\nwait 3 frames\nquit\n");
    const test::HearthRun r = test::RunHearth("--frames 500 --script " + file + " " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The tap takes frames 1 and 2, the wait frames 3 to 5, and the quit comes in frame 6.
    EXPECT_NE(r.output.find("ran 6 frames"), std::string::npos) << r.output;
}

// A script saved with a byte-order mark plays as one without.
TEST_F(ScriptOptionTest, AScriptWithAByteOrderMarkPlays) {
    // A hex escape takes in every hex digit that follows it. The w of wait is none, so the mark
    // ends there; a command starting with a to f would be swallowed.
    const std::string file = scripts.Write("bom.txt", "\xEF\xBB\xBFwait 3 frames\nquit\n");
    const test::HearthRun r = test::RunHearth("--frames 500 --script " + file + " " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 4 frames"), std::string::npos) << r.output;
}

// --seconds S runs S x 50 frames: no more for frame times that do not add up exactly to S, and
// the sooner of it and --frames ends the run.
TEST_F(ScriptOptionTest, SecondsRunFiftyFramesASecond) {
    // At 0.01 s the product is half a frame, and one whole frame still runs. With 2 s the time
    // would allow 100 frames, so the limit of 30 wins.
    const struct {
        const char* args;
        const char* ran;
    } cases[] = {
        {"--seconds 16", "ran 800 frames"},
        {"--seconds 0.5", "ran 25 frames"},
        {"--seconds 0.01", "ran 1 frames"},
        {"--seconds 2 --frames 30", "ran 30 frames"},
        {"--frames 500 --seconds 1", "ran 50 frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const test::HearthRun r = test::RunHearth(std::string(c.args) + " --headless " + Common());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find(c.ran), std::string::npos) << r.output;
    }
}

TEST_F(ScriptOptionTest, AScriptThatEndsTheRunBeforeItsFrameLimitStillLeavesTheScreenshot) {
    const std::string file = scripts.Write("short.txt", "wait 3 frames\nquit\n");
    const std::string png = data.Path() + "/shot.png";
    const test::HearthRun r =
        test::RunHearth("--frames 500 --screenshot " + png + " --script " + file + " " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 4 frames"), std::string::npos) << r.output;
    std::ifstream picture(png, std::ios::binary);
    // Zeroed so that a missing file, which leaves the array untouched, fails the comparison below.
    // A PNG starts with a non-letter byte, hence the + 1.
    char magic[4] = {};
    picture.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << "no picture of the last frame\n" << r.output;
}

TEST_F(ScriptOptionTest, AMissingOrBrokenScriptIsRefusedBeforeTheRun) {
    test::HearthRun r = test::RunHearth("--frames 5 --script " + scripts.Path() + "/none.txt " + Common());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("cannot read the script"), std::string::npos) << r.output;

    const std::string file = scripts.Write("bad.txt", "wait 1\nhop 3\n");
    r = test::RunHearth("--frames 5 --script " + file + " " + Common());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad.txt: line 2: unknown command 'hop'"), std::string::npos) << r.output;

    r = test::RunHearth("--script");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--script needs a value"), std::string::npos) << r.output;
}

}  // namespace
