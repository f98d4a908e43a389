#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// The shipped pool script, played on a returning player's save that starts her on the patio:
// she walks into the water, swims to the north ladder and is lifted out onto the deck.
TEST(PoolSwimRunTest, ThePlayerWalksIntoThePoolSwimsToTheLadderAndStandsOnTheDeck) {
    test::TempDir data;
    data.Write("prefs.json",
               R"({"GameData": {"user": {"sessionPlayed": 3}, "setting": {"playerSpawnPointIndex": 3}}})");
    const test::HearthRun run = test::RunHearth("--headless --content " + std::string(HEARTH_CONTENT_DIR) +
                                                " --data-dir " + data.Path() + " --frames 1400 --script " +
                                                std::string(HEARTH_CONTENT_DIR) + "/scripts/pool-swim.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t swimming = out.find("pool: swimming");
    ASSERT_NE(swimming, std::string::npos) << out;
    std::smatch landed;
    const std::string after = out.substr(swimming);
    ASSERT_TRUE(std::regex_search(after, landed,
                                  std::regex(R"(pool: out of the water at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))")))
        << out;
    // On the north deck beyond the rim (the pool's inner edge is at z = 15.5), at the deck's height.
    EXPECT_GT(std::stof(landed[3]), 15.7f);
    EXPECT_LT(std::stof(landed[3]), 17.2f);
    EXPECT_NEAR(std::stof(landed[2]), 0.05f, 0.01f);
    EXPECT_NEAR(std::stof(landed[1]), 4.0f, 0.6f);
    EXPECT_EQ(out.find("runtime error"), std::string::npos) << out;
}

}  // namespace
