#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TestWorld.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

RunResult RunHearth(const std::string& args) {
    RunResult r;
    const std::string cmd = std::string(HEARTH_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) r.output += buf.data();
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(HearthAppTest, HeadlessRunOfAHundredFramesExitsCleanlyAndReportsItsSpeed) {
    test::TempDir data;
    const RunResult r = RunHearth("--headless --frames 100 --content " + std::string(HEARTH_CONTENT_DIR) +
                                  " --data-dir " + data.Path());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ran 100 frames (2.00 s of game time)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frames per second"), std::string::npos) << r.output;
}

TEST(HearthAppTest, BadOptionsAreRefusedWithTheUsage) {
    const RunResult r = RunHearth("--frames many");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("--frames takes a whole number"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("usage: hearth"), std::string::npos);
}

TEST(HearthAppTest, BrokenContentFailsWithTheFileAndPath) {
    test::TempDir content;
    content.Write("project.json", R"({"scenes": ["scenes/a.json"]})");
    content.Write("scenes/a.json", R"({"objects": [{"components": [{"type": "NoSuchThing"}]}]})");
    test::TempDir data;
    const RunResult r = RunHearth("--frames 1 --content " + content.Path() + " --data-dir " + data.Path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("scenes/a.json: /objects/0/components/0/type: unknown type 'NoSuchThing'"),
              std::string::npos)
        << r.output;
}

}  // namespace
