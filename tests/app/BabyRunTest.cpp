#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// A save that last left the baby on its carpet in the living room.
constexpr const char* kBabyOnTheCarpet = R"({"GameData": {"user": {"babyPlace": 8}}})";

// Played as a player plays it: the baby, started on its carpet in the living room where the save
// left it, is picked up (its pick step done), put down, and cries 20 s after.
TEST(BabyRunTest, ThePlayerPicksTheBabyUpPutsItDownAndItCriesTwentySecondsLater) {
    test::TempDir data;
    data.Write("prefs.json", kBabyOnTheCarpet);
    const test::HearthRun r =
        test::RunHearth("--headless --frames 3000 --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " +
                        data.Path() + " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/baby-cry.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto moments = test::Moments(r.output, "baby");
    ASSERT_EQ(moments.size(), 4u) << r.output;
    EXPECT_EQ(moments[0].first, "in the place HideAndSeekCarpet");
    EXPECT_EQ(moments[1].first, "picked up, its pick step done");
    EXPECT_EQ(moments[2].first, "put down on the floor");
    EXPECT_EQ(moments[3].first, "cries, left on the floor too long");
    EXPECT_NEAR(moments[3].second - moments[2].second, 20.0, 0.05);
}

// Played on a save at the second level of the second level group (chosen by the remote value),
// whose diaper quest is on: the baby is picked up from its carpet in the living room (where the
// save left it), laid on the changing table, its dirty diaper taken off, powdered and given a
// fresh diaper, in that order, and the quest completes.
TEST(BabyRunTest, APlayedDiaperChangeOnTheTableCompletesTheQuest) {
    test::TempDir data;
    data.Write("prefs.json", R"({"GameData": {"userLevelData": {"Level": 1}, "user": {"babyPlace": 8}}})");
    const std::string remote = data.Write("remote.json", R"({"LevelsGroupIndexAndroid": 1})");
    const test::HearthRun r = test::RunHearth("--headless --frames 3000 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path() + " --remote-config " + remote +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/baby-diaper.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> seen;
    for (const auto& [what, at] : test::Moments(r.output, "baby")) seen.push_back(what);
    const std::vector<std::string> wanted = {"in the place HideAndSeekCarpet", "its diaper needs changing", "picked up, its pick step done",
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
    data.Write("prefs.json", R"({"GameData": {"userLevelData": {"Level": 3}, "user": {"babyPlace": 8}}})");
    const std::string remote = data.Write("remote.json", R"({"LevelsGroupIndexAndroid": 1})");
    const test::HearthRun r = test::RunHearth("--headless --frames 6000 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path() + " --remote-config " + remote +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) +
                                              "/scripts/baby-mischief.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> crawls, draws;
    bool done = false;
    for (const auto& [what, at] : test::Moments(r.output, "baby")) {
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

// A save, quit and restart on one data directory: a new game starts the baby in its cradle; the
// player carries it from its carpet (a save that left it there) to the high chair and quits; the
// next start creates it in the high chair, and the high chair's funnel step went out once over
// both runs.
TEST(BabyRunTest, TheBabyLeftInTheHighChairIsInTheHighChairAfterARestart) {
    const std::string content = " --content " + std::string(HEARTH_CONTENT_DIR);
    const std::string scripts = std::string(HEARTH_CONTENT_DIR) + "/scripts/";
    {
        test::TempDir fresh;
        const test::HearthRun r = test::RunHearth("--headless --frames 500" + content + " --data-dir " + fresh.Path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        const auto moments = test::Moments(r.output, "baby");
        ASSERT_FALSE(moments.empty()) << r.output;
        EXPECT_EQ(moments[0].first, "in the place Cradle");
    }
    test::TempDir data;
    data.Write("prefs.json", kBabyOnTheCarpet);
    const std::string analytics = data.Path() + "/analytics";
    const test::HearthRun played =
        test::RunHearth("--headless --frames 1500" + content + " --data-dir " + data.Path() + " --analytics-log " +
                        analytics + "1.jsonl --script " + scripts + "baby-high-chair.txt");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    std::vector<std::string> seen;
    for (const auto& [what, at] : test::Moments(played.output, "baby")) seen.push_back(what);
    EXPECT_EQ(seen, (std::vector<std::string>{"in the place HideAndSeekCarpet", "picked up, its pick step done",
                                              "in the place HighChair"}))
        << played.output;

    const test::HearthRun restarted =
        test::RunHearth("--headless --frames 900" + content + " --data-dir " + data.Path() + " --analytics-log " +
                        analytics + "2.jsonl --script " + scripts + "baby-high-chair-restart.txt");
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    const auto after = test::Moments(restarted.output, "baby");
    ASSERT_FALSE(after.empty()) << restarted.output;
    EXPECT_EQ(after[0].first, "in the place HighChair") << restarted.output;
    EXPECT_EQ(restarted.output.find("runtime error"), std::string::npos) << restarted.output;

    int reported = 0;
    for (const char* run : {"1.jsonl", "2.jsonl"}) {
        std::istringstream in(test::ReadFile(analytics + run));
        for (std::string line; std::getline(in, line);)
            reported += line.find("tarnel_tutorial_complete") != std::string::npos &&
                        line.find("\"110\"") != std::string::npos;
    }
    EXPECT_EQ(reported, 1);
}

}  // namespace
