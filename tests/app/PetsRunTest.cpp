#include <gtest/gtest.h>

#include <cmath>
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
        if (m[5] == "off") {
            EXPECT_EQ(why, "CapybaraChilling") << line;
        }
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

// The shipped throw script: the player takes the dog up on the lawn of the pets' corner and throws
// it; it lands on the ground a few metres ahead of her and walks on under its graph. Seed 4 is one
// whose dog wanders to where the script reaches for it.
TEST(PetsRunTest, TheDogIsTakenUpThrownOntoTheLawnAndWalksOn) {
    test::TempDir data;
    data.Write("prefs.json", test::ReadFile(std::string(HEARTH_TEST_FIXTURES) + "/save/pets-prefs.json"));
    const test::HearthRun run = test::RunHearth("--headless --log-level debug --seed 4 --content " +
                                                std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                                                " --frames 2400 --script " + std::string(HEARTH_CONTENT_DIR) +
                                                "/scripts/dog-throw.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const size_t picked = out.find("pet Dog: picked up");
    ASSERT_NE(picked, std::string::npos) << out;
    const size_t thrown = out.find("pet Dog: thrown", picked);
    ASSERT_NE(thrown, std::string::npos) << out;
    std::smatch landed;
    const std::string after = out.substr(thrown);
    ASSERT_TRUE(std::regex_search(
        after, landed, std::regex(R"(pet Dog: landed on Ground at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))")))
        << out;
    // On the lawn, south of where she stood at (-8, 3) facing south.
    EXPECT_LT(std::stof(landed[2]), 0.1f);
    EXPECT_LT(std::stof(landed[3]), 2.0f);
    // Walking on: later reports put it elsewhere with its graph on.
    const std::string later = after.substr(static_cast<size_t>(landed.position(0) + landed.length(0)));
    std::smatch walking;
    ASSERT_TRUE(std::regex_search(
        later, walking, std::regex(R"(pet Dog: at \(([-0-9.]+), [-0-9.]+, ([-0-9.]+)\) on the nav mesh, graph on)")))
        << out;
    EXPECT_GT(std::hypot(std::stof(walking[1]) - std::stof(landed[1]), std::stof(walking[2]) - std::stof(landed[3])),
              1.0f);
}

}  // namespace
