#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// Five minutes of game time in the house with the dog, the cat and the capybara (the shipped
// watch script on a save that has all three): every pet keeps reporting, stays on the navigation
// mesh (the capybara's pond aside, where its chill holds it) and never stands with its graph off
// for longer than an activity lasts.
TEST(PetsRunTest, ThreePetsLiveFiveMinutesOnTheNavMeshAndNeverFreezeWithTheirGraphOff) {
    test::TempDir data;
    data.Write("prefs.json", test::ReadFile(std::string(HEARTH_TEST_FIXTURES) + "/save/pets-prefs.json"));
    const test::HearthRun run = test::RunHearth("--headless --log-level debug --content " +
                                                std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                                                " --frames 16000 --script " + std::string(HEARTH_CONTENT_DIR) +
                                                "/scripts/pets-watch.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;

    const std::regex status(
        R"(pet (\w+): at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\) (on|off) the nav mesh, (graph on|graph off ([0-9.]+) s \(([^)]*)\)))");
    std::map<std::string, int> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, status)) continue;
        const std::string pet = m[1];
        ++lines[pet];
        const bool graphOn = m[6] == "graph on";
        const std::string why = graphOn ? "" : std::string(m[8]);
        if (m[5] == "off") EXPECT_EQ(why, "CapybaraChilling") << line;
        if (!graphOn) {
            EXPECT_NE(why, "nothing") << line;
            // The longest spell: the walk to the pond and the 30 s chill.
            EXPECT_LT(std::stof(m[7]), 60) << line;
        }
    }
    // A line every 10 s of the five minutes.
    for (const char* pet : {"Dog", "Cat", "Capybara"}) {
        SCOPED_TRACE(pet);
        EXPECT_GE(lines[pet], 28);
    }
}

}  // namespace
