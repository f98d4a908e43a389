#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// The shipped prank script on a returning player's save that starts her by the garden fence: she
// walks into the neighbours' yard, turns off the koi pond's tap (her first prank, free), and after
// the cut-scene walks back and looks at the tap again, which now offers its rewarded ad.
TEST(NeighbourPrankRunTest, TheFirstPrankAtTheKoiPondIsFreePaysAndGivesTheControlsBack) {
    test::TempDir data;
    data.Write("prefs.json", test::ReadFile(std::string(HEARTH_TEST_FIXTURES) + "/save/neighbour-yard-prefs.json"));
    const test::HearthRun run = test::RunHearth("--headless --content " + std::string(HEARTH_CONTENT_DIR) +
                                                " --data-dir " + data.Path() + " --frames 1600 --script " +
                                                std::string(HEARTH_CONTENT_DIR) + "/scripts/neighbour-prank.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t starts = out.find("prank: PrankNeighbor_KoiPond starts");
    const size_t ends = out.find("prank: PrankNeighbor_KoiPond ends");
    // Walking back to the tap and looking at it needs her controls: the offer proves she has them.
    const size_t offered = out.find("prank: ad offered for PrankNeighbor_KoiPond");
    ASSERT_NE(starts, std::string::npos) << out;
    ASSERT_NE(ends, std::string::npos) << out;
    ASSERT_NE(offered, std::string::npos) << out;
    EXPECT_LT(starts, ends);
    EXPECT_LT(ends, offered);
    EXPECT_EQ(out.find("prank: rewarded ad"), std::string::npos) << out;  // the first one asked for none
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;

    const nlohmann::json saved = nlohmann::json::parse(test::ReadFile(data.Path() + "/prefs.json"));
    const nlohmann::json& user = saved["GameData"]["user"];
    EXPECT_EQ(user["prankPoint"], 5);
    EXPECT_EQ(user["star"], 3);
    EXPECT_EQ(user["isFirstPrankInteract"], false);
}

}  // namespace
