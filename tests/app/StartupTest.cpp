#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

using test::ReadFile;

std::string RunGame(const std::string& args) {
    const test::HearthRun r = test::RunHearth("--headless --content " + std::string(HEARTH_CONTENT_DIR) + " " + args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    return r.output;
}

// The saved game in the prefs file of a data folder.
nlohmann::json SavedGame(const std::string& dataDir) {
    const auto prefs = nlohmann::json::parse(ReadFile(dataDir + "/prefs.json"));
    const auto& game = prefs.at("GameData");
    EXPECT_TRUE(game.is_object());  // stored as a document, not as a text in a string
    return game;
}

int CountLines(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
}

TEST(StartupTest, ALaunchPassesLogoSplashAndGameplayToTheLevelInOrder) {
    test::TempDir data;
    const std::string out = RunGame("--frames 500 --data-dir " + data.Path());
    size_t at = 0;
    for (const char* stage :
         {"logo: loading the splash scene", "splash: the game manager loads the save",
          "ads ready: loading the gameplay scene", "gameplay scene loaded", "start level 0", "load level 0"}) {
        const size_t found = out.find(stage, at);
        ASSERT_NE(found, std::string::npos) << stage << "\n" << out;
        at = found;
    }
    EXPECT_EQ(SavedGame(data.Path())["user"]["sessionPlayed"], 1);
}

TEST(StartupTest, TheLoadToGameplayFunnelStepIsReportedOnceAcrossTwoLaunches) {
    test::TempDir data;
    const std::string log = data.Path() + "/analytics.jsonl";
    RunGame("--frames 500 --data-dir " + data.Path() + " --analytics-log " + log);
    RunGame("--frames 500 --data-dir " + data.Path() + " --analytics-log " + log + "2");
    const std::string all = ReadFile(log) + ReadFile(log + "2");
    EXPECT_EQ(CountLines(all, "tarnel_tutorial_complete"), 1) << all;
    EXPECT_EQ(CountLines(ReadFile(log), "\"10\""), 1);
    EXPECT_EQ(SavedGame(data.Path())["user"]["sessionPlayed"], 2);
}

// The game's own road through the first level: walking, looking and the hands only (no press
// finishes a step unless the crosshair is on what the step asks for), to the start of level 2.
TEST(StartupTest, TheFirstLevelScriptPlaysTheLevelThroughTheHandsAndTheSaveKeepsIt) {
    test::TempDir data;
    const std::string out = RunGame("--frames 4500 --data-dir " + data.Path() + " --script " +
                                    std::string(HEARTH_CONTENT_DIR) + "/scripts/first-level.txt");
    // The script quits once the level is done, well before the frame limit.
    EXPECT_EQ(out.find("ran 4500 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("level 0 complete"), std::string::npos) << out;
    const nlohmann::json game = SavedGame(data.Path());
    EXPECT_EQ(game["userLevelData"]["Level"], 1);
    for (const char* key : {"1_0", "2_0", "3_0"})
        EXPECT_EQ(game["userLevelData"]["levelQuestsDoneMap"][key], true) << key;
    // Three quests paying 50, 30 and 40 money and 2 stars each.
    EXPECT_EQ(game["user"]["money"], 120);
    EXPECT_EQ(game["user"]["star"], 6);
    // Every step of the three quests, each once, in the order the road takes them.
    const std::vector<std::string> steps = {"101_0", "101_1", "101_2", "101_3", "102_0",
                                            "102_1", "102_2", "103_0", "103_1", "103_2"};
    EXPECT_EQ(game["user"]["completeQuestSteps"].get<std::vector<std::string>>(), steps);
}

// The same road with every seed from 1 to 20: the family walks elsewhere each time, and the level
// is played through all the same, for they give way to the player. The runs go three at a time.
TEST(StartupTest, TheFirstLevelScriptPlaysTheLevelThroughWithEverySeedFromOneToTwenty) {
    constexpr int kSeeds = 20;
    const unsigned lanes = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
    std::vector<test::TempDir> data(kSeeds);
    std::vector<test::HearthRun> runs(kSeeds);
    for (int first = 0; first < kSeeds; first += static_cast<int>(lanes)) {
        std::vector<std::future<test::HearthRun>> lane;
        for (int i = first; i < std::min(kSeeds, first + static_cast<int>(lanes)); ++i) {
            lane.push_back(std::async(std::launch::async, [i, dir = data[i].Path()] {
                return test::RunHearth("--headless --content " + std::string(HEARTH_CONTENT_DIR) +
                                       " --frames 4500 --seed " + std::to_string(i + 1) + " --data-dir " + dir +
                                       " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/first-level.txt");
            }));
        }
        for (size_t k = 0; k < lane.size(); ++k) runs[first + k] = lane[k].get();
    }
    for (int i = 0; i < kSeeds; ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        EXPECT_EQ(runs[i].exitCode, 0) << runs[i].output;
        EXPECT_NE(runs[i].output.find("level 0 complete"), std::string::npos) << runs[i].output;
        const nlohmann::json game = SavedGame(data[i].Path());
        EXPECT_EQ(game["userLevelData"]["Level"], 1);
        EXPECT_EQ(game["user"]["completeQuestSteps"].size(), 10u) << game["user"]["completeQuestSteps"];
    }
}

}  // namespace
