/*
 * Starts the built game as a child process for each check and judges it by exit code and printed
 * text, so the flags are tested from the command line through to shutdown. Each run gets a
 * temporary data directory and a small frame count.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TestWorld.h"

namespace {

struct HearthRun {
    int exitCode;
    std::string output;
};

HearthRun Hearth(const std::string& args) {
    // popen reads one stream only, so stderr is folded into stdout for the message checks.
    const std::string command = std::string(HEARTH_BINARY) + " --content " + HEARTH_CONTENT_DIR + " " + args + " 2>&1";
    HearthRun run{-1, ""};
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) run.output += buf;
    const int status = pclose(pipe);
    // An end by signal gives -1, as does a pipe that could not open; neither matches the 0, 1 or 2
    // expected below.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(AppServicesFlagTest, TheGameRunsOnSimulatedOrNullServicesAndRefusesOtherModes) {
    test::TempDir dir;
    const std::string common = "--frames 5 --log-level warning --data-dir " + dir.Path();
    EXPECT_EQ(Hearth(common).exitCode, 0);
    EXPECT_EQ(Hearth(common + " --services null").exitCode, 0);
    const HearthRun bad = Hearth(common + " --services real");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--services takes sim or null"), std::string::npos) << bad.output;
}

TEST(AppServicesFlagTest, AMissingRemoteFixtureIsReportedAsBrokenContent) {
    test::TempDir dir;
    const HearthRun run =
        Hearth("--frames 1 --data-dir " + dir.Path() + " --remote-config " + dir.Path() + "/none.json");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("broken content"), std::string::npos) << run.output;
}

}  // namespace
