#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// The shipped basketball script on seed 31, from the patio of a returning player's save: the
// father chooses his basketball wish by himself, the player throws the ball into his zone, he
// takes it, pays, dribbles and shoots it at the hoop.
TEST(FatherBasketballRunTest, TheBallThrownIntoHisZoneIsTakenAndShotAtTheHoop) {
    test::TempDir data;
    data.Write("prefs.json",
               R"({"GameData": {"user": {"sessionPlayed": 3}, "setting": {"playerSpawnPointIndex": 3}}})");
    const test::HearthRun run = test::RunHearth(
        "--headless --seed 31 --frames 2600 --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " +
        data.Path() + " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/father-basketball.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto moments = test::Moments(run.output, "father");
    ASSERT_EQ(moments.size(), 6u) << run.output;
    EXPECT_EQ(moments[0].first, "starts FatherBasketball");
    EXPECT_EQ(moments[1].first, "waits for the basketball");
    // Thrown, not handed over: the zone's trigger took it, while he was waiting.
    EXPECT_EQ(moments[2].first, "the basketball came into his zone");
    EXPECT_EQ(moments[3].first, "takes the basketball and dribbles");
    EXPECT_DOUBLE_EQ(moments[3].second, moments[2].second);
    EXPECT_GT(moments[2].second, moments[1].second);
    EXPECT_LT(moments[2].second, moments[1].second + 25);
    // The dribble and the throw clip up to the release, then the 0.6 s arc.
    EXPECT_EQ(moments[4].first, "shoots at the hoop");
    EXPECT_NEAR(moments[4].second - moments[3].second, 3.4, 0.03);
    std::smatch at;
    ASSERT_TRUE(std::regex_match(moments[5].first, at,
                                 std::regex(R"(the basketball reached the hoop at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))")))
        << moments[5].first;
    EXPECT_NEAR(moments[5].second - moments[4].second, 0.6, 0.03);
    // The registry's basket, at the hoop's rim.
    EXPECT_NEAR(std::stod(at[1]), 0.5, 0.01);
    EXPECT_NEAR(std::stod(at[2]), 3.04, 0.01);
    EXPECT_NEAR(std::stod(at[3]), 17.97, 0.01);

    // A wish he chose himself pays for the ball: 10 money and a star, kept in the save.
    const auto prefs = nlohmann::json::parse(test::ReadFile(data.Path() + "/prefs.json"), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    EXPECT_EQ(prefs["GameData"]["user"]["money"], 10);
    EXPECT_EQ(prefs["GameData"]["user"]["star"], 1);
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
}

}  // namespace
