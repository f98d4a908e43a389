#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

using test::ReadFile;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The shipped first-level road without its final quit, then the same road again from the
// respawn: the second level has the same quests, and they can only be done when the level-complete
// cover's reload has put every item back where the first level found it.
std::string TwoLevelsScript() {
    std::string first = ReadFile(std::string(HEARTH_CONTENT_DIR) + "/scripts/first-level.txt");
    const size_t quit = first.rfind("\nquit");
    EXPECT_NE(quit, std::string::npos);
    first.erase(quit + 1);
    const std::string loaderWait = "\nwait 9\n";
    const size_t start = first.find(loaderWait);
    EXPECT_NE(start, std::string::npos);
    const std::string road = first.substr(start + loaderWait.size());
    return first + "\n# the cover has reloaded the house; level 2 starts at the spawn\nwait 1\n" + road +
           "\nwait 6\nquit\n";
}

TEST(LevelFlowTest, AfterTheFirstLevelTheCoverReloadsTheHouseAndTheSecondLevelPlaysThroughTheSameRoad) {
    test::TempDir data;
    const std::string script = data.Write("two-levels.txt", TwoLevelsScript());
    const std::string analytics = data.Path() + "/analytics.jsonl";
    const test::HearthRun run =
        test::RunHearth("--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                        " --analytics-log " + analytics + " --frames 12000 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_EQ(out.find("ran 12000 frames"), std::string::npos) << out;

    // Each level: its end, the cover raising onLevelComplete once, the reload, the next level.
    size_t at = 0;
    for (const char* stage :
         {"level 0 complete", "level complete: onLevelComplete", "level complete: the gameplay scene is reloaded",
          "start level 1", "load level 1", "level 1 complete", "level complete: onLevelComplete",
          "level complete: the gameplay scene is reloaded", "start level 2"}) {
        const size_t found = out.find(stage, at);
        ASSERT_NE(found, std::string::npos) << stage << "\n" << out.substr(at > 3000 ? at - 3000 : 0);
        at = found;
    }
    EXPECT_EQ(Count(out, "level complete: onLevelComplete"), 2);
    EXPECT_EQ(Count(out, "runtime error"), 0);

    const nlohmann::json prefs = nlohmann::json::parse(ReadFile(data.Path() + "/prefs.json"));
    const nlohmann::json& game = prefs.at("GameData");
    EXPECT_EQ(game["userLevelData"]["Level"], 2);
    for (const char* key : {"1_0", "2_0", "3_0", "1_1", "2_1", "3_1"})
        EXPECT_EQ(game["userLevelData"]["levelQuestsDoneMap"][key], true) << key;
    // Twice three quests of 50, 30 and 40 money and 2 stars each.
    EXPECT_EQ(game["user"]["money"], 240);
    EXPECT_EQ(game["user"]["star"], 12);

    // The cover's funnel steps, each once: shown, then the next level started.
    const std::string events = ReadFile(analytics);
    const size_t shown = events.find("\"160\"");
    const size_t next = events.find("\"170\"");
    ASSERT_NE(shown, std::string::npos);
    ASSERT_NE(next, std::string::npos);
    EXPECT_LT(shown, next);
    EXPECT_EQ(Count(events, "\"160\""), 1);
    EXPECT_EQ(Count(events, "\"170\""), 1);
}

}  // namespace
