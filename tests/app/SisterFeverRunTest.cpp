#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// Played on a save at the second level of the third level group (chosen by the remote value),
// whose one quest is the sister's fever: from the corridor the player opens the bedroom door,
// takes the thermometer from the desk and measures her in bed, puts it down, brings her the
// medicine box and then the cup of water. The quest completes; she drinks, and 10 s later she is
// out of bed.
TEST(SisterFeverRunTest, MeasuredAndGivenMedicineAndWaterSheIsOutOfBedTenSecondsAfterTheQuest) {
    test::TempDir data;
    data.Write("prefs.json", R"({"GameData": {"user": {"sessionPlayed": 3}, "userLevelData": {"Level": 1},
                                  "setting": {"playerSpawnPointIndex": 1}}})");
    const std::string remote = data.Write("remote.json", R"({"LevelsGroupIndexAndroid": 2})");
    const test::HearthRun r = test::RunHearth("--headless --frames 3000 --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + data.Path() + " --remote-config " + remote +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/sister-fever.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> seen;
    for (const auto& [what, at] : test::Moments(r.output, "sister")) seen.push_back(what);
    const std::vector<std::string> wanted = {"has a fever in bed", "her temperature is measured", "takes the medicine",
                                             "takes the water", "drinks and is well again", "gets up after her fever"};
    ASSERT_EQ(seen, wanted) << r.output;
    const auto moments = test::Moments(r.output, "sister");
    EXPECT_NEAR(moments[5].second - moments[4].second, 10.0, 0.05);
    EXPECT_NE(r.output.find("quest sister_fever complete"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

}  // namespace
