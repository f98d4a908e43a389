#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// The game time of every "baby: <what> at T s" line of the log, in order.
std::vector<std::pair<std::string, double>> BabyMoments(const std::string& log) {
    std::vector<std::pair<std::string, double>> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const size_t start = line.find("baby: ");
        const size_t at = line.rfind(" at ");
        if (start == std::string::npos || at == std::string::npos || at < start) continue;
        out.emplace_back(line.substr(start + 6, at - start - 6), std::stod(line.substr(at + 4)));
    }
    return out;
}

// Played as a player plays it: the baby on the living-room floor is picked up (its pick step
// done), put down, and cries 20 s after.
TEST(BabyRunTest, ThePlayerPicksTheBabyUpPutsItDownAndItCriesTwentySecondsLater) {
    test::TempDir data;
    const test::HearthRun r =
        test::RunHearth("--headless --frames 3000 --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " +
                        data.Path() + " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/baby-cry.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto moments = BabyMoments(r.output);
    ASSERT_EQ(moments.size(), 3u) << r.output;
    EXPECT_EQ(moments[0].first, "picked up, its pick step done");
    EXPECT_EQ(moments[1].first, "put down on the floor");
    EXPECT_EQ(moments[2].first, "cries, left on the floor too long");
    EXPECT_NEAR(moments[2].second - moments[1].second, 20.0, 0.05);
}

// Played on a save at the second level of the second level group (chosen by the remote value),
// whose diaper quest is on: the baby is picked up from the living-room floor, laid on the changing table, its dirty diaper taken off, powdered and given a
// fresh diaper, in that order, and the quest completes.
TEST(BabyRunTest, APlayedDiaperChangeOnTheTableCompletesTheQuest) {
    test::TempDir data;
    data.Write("prefs.json", R"({"GameData": {"userLevelData": {"Level": 1}}})");
    const std::string remote = data.Write("remote.json", R"({"LevelsGroupIndexAndroid": 1})");
    const test::HearthRun r = test::RunHearth("--headless --frames 3000 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path() + " --remote-config " + remote +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/baby-diaper.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> seen;
    for (const auto& [what, at] : BabyMoments(r.output)) seen.push_back(what);
    const std::vector<std::string> wanted = {"its diaper needs changing", "picked up, its pick step done",
                                             "in the place ChangingTable", "the dirty diaper comes off", "powdered",
                                             "a fresh diaper on"};
    EXPECT_EQ(seen, wanted) << r.output;
    EXPECT_NE(r.output.find("quest change_diaper complete"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

// Played on a save at the mischief level of the second level group: its drawing quest sends the
// baby from the living-room floor to three mischief points of the house, the one nearest the
// mischief spot first (the living room's), and it draws on the floor at each.
TEST(BabyRunTest, TheBabyCrawlsADrawingRouteOfThreePointsAndLeavesThreeStains) {
    test::TempDir data;
    data.Write("prefs.json", R"({"GameData": {"userLevelData": {"Level": 3}}})");
    const std::string remote = data.Write("remote.json", R"({"LevelsGroupIndexAndroid": 1})");
    const test::HearthRun r = test::RunHearth("--headless --frames 6000 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path() + " --remote-config " + remote +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) +
                                              "/scripts/baby-mischief.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> crawls, draws;
    bool done = false;
    for (const auto& [what, at] : BabyMoments(r.output)) {
        if (what.starts_with("mischief: crawls to ")) crawls.push_back(what.substr(20));
        if (what.starts_with("mischief: draws a stain")) draws.push_back(what);
        if (what == "mischief: sits idle, the route done") done = true;
    }
    ASSERT_EQ(crawls.size(), 3u) << r.output;
    EXPECT_TRUE(crawls[0].starts_with("Mischief point 2 ")) << crawls[0];
    EXPECT_EQ(std::set<std::string>(crawls.begin(), crawls.end()).size(), 3u) << r.output;
    EXPECT_EQ(draws.size(), 3u) << r.output;
    EXPECT_TRUE(done) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

}  // namespace
