#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BadInputRunTest : public ::testing::Test {
protected:
    std::string Common() {
        return "--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path();
    }
    test::TempDir data;
    test::TempDir scripts;
};

// Each option and script value that is not sound stops the run before it starts, with exit code 2.
TEST_F(BadInputRunTest, BadOptionsAndScriptValuesAreRefusedBeforeTheRun) {
    struct Case {
        std::string args;
        std::string message;
    };
    const std::string dir = scripts.Path();
    const Case cases[] = {
        {"--seconds nan", "--seconds takes a number of seconds from 0 to 31536000, not 'nan'"},
        {"--seconds inf", "not 'inf'"},
        {"--seconds -1", "not '-1'"},
        {"--seconds 1e400", "not '1e400'"},
        {"--seconds 5s", "not '5s'"},
        {"--seconds 1e12", "not '1e12'"},
        {"--frames -5", "--frames takes a whole number, not '-5'"},
        {"--frames 1e3", "--frames takes a whole number, not '1e3'"},
        {"--seed -1", "--seed takes a whole number, not '-1'"},
        {"--start-time 2026-02-30T08:00:00Z", "--start-time takes a UTC time like 2026-01-31T08:00:00Z, not "},
        {"--start-time 2026-01-01", "not '2026-01-01'"},
        {"--random-input soon", "--random-input takes a whole number, not 'soon'"},
        {"--random-input 3 --script " + scripts.Write("both.txt", "wait 1\n"),
         "--random-input and --script cannot both drive the input"},
        {"--data-dir ''", "--data-dir needs a value, not an empty one"},
        {"--content ''", "--content needs a value, not an empty one"},
        {"--script ''", "--script needs a value, not an empty one"},
        {"--script " + dir, "cannot read the script '" + dir + "'"},
        {"--script " + scripts.Write("long.txt", "drag 0 0 10 10 1e6\n"),
         "long.txt: line 1: a drag takes from 0 to 60 seconds, not 1e6"},
        {"--script " + scripts.Write("nan.txt", "wait 1\nset Move nan 0\n"), "nan.txt: line 2: 'nan' is not a number"},
        {"--script " + scripts.Write("typo.txt", "set Move 0 1\nwait 1\nhold Jupm 0.5\n"),
         "typo.txt: line 3: no action 'Jupm' in the action map"},
        {"--script " + scripts.Write("button.txt", "wait 1\nset Jump 1\n"),
         "button.txt: line 2: 'Jump' is a button: press it with 'hold' and 'release', not 'set'"},
        {"--script " + scripts.Write("value.txt", "hold Move 2\n"),
         "value.txt: line 1: 'Move' is a value action: give it a value with 'set', not 'hold' or 'release'"},
        {"--script " + scripts.Write("look.txt", "set Look 3e38 0\n"),
         "look.txt: line 1: a value takes from -100000 to 100000, not 3e38"},
        {"--script " + scripts.Write("garbage.txt", std::string(100000, 'g') + "\n"),
         "garbage.txt: line 1: unknown command '" + std::string(80, 'g') + "...'\n"},
        {"--content " + dir + "/none", "there is no content folder '" + dir + "/none'"},
        {"--content " + scripts.Write("file.txt", "{}"), "the content '" + dir + "/file.txt' is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const test::HearthRun r = test::RunHearth("--frames 5 " + Common() + " " + c.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("ran "), std::string::npos) << r.output;
    }
    // Nothing was written to the data folder by any of them.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/prefs.json"));
}

// Content numbers the game cannot use soundly end the run before it plays, with the file and the
// pointer (exit code 1); the largest allowed play on (tests/game/.../ExtremeValuesPlayTest.cpp).
TEST_F(BadInputRunTest, PlayerSpeedsOutOfRangeAreBrokenContent) {
    const struct {
        const char* field;
        nlohmann::json value;
        const char* message;
    } cases[] = {
        {"moveSpeed", 1e38, "/moveSpeed: the number 1e+38 is out of range (from 0 to 100)"},
        {"jumpForce", 1e38, "/jumpForce: the number 1e+38 is out of range (from 0 to 10000)"},
        {"rotateSpeed", -1, "/rotateSpeed: the number -1 is out of range (from 0 to 100)"},
        {"maxRotateAngle", 720, "/maxRotateAngle: the number 720 is out of range (from -90 to 90)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        test::TempDir content;
        std::filesystem::copy(
            HEARTH_CONTENT_DIR, content.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const std::string file = content.Path() + "/player/Player.json";
        auto player = nlohmann::json::parse(Slurp(file));
        for (auto& component : player["components"]) {
            if (component.value("type", "") == "PlayerMovement") component[c.field] = c.value;
        }
        std::ofstream(file, std::ios::trunc) << player.dump(2);
        test::TempDir saves;
        const test::HearthRun r =
            test::RunHearth("--frames 600 --headless --content " + content.Path() + " --data-dir " + saves.Path());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("broken content: player/Player.json: /components/"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Bad saves play on with what can be read; the text is kept on disk beside the new save.
TEST_F(BadInputRunTest, ABadSavePlaysOnAndIsKeptOnDisk) {
    struct Case {
        const char* name;
        std::string prefs;
        int money;  // read back after the run
    };
    const Case cases[] = {
        {"one member of the wrong kind", R"({"GameData":{"user":{"money":"12","star":3,"sessionPlayed":4}}})", 0},
        {"a game stored as an object", R"({"GameData":{"user":{"money":40}}})", 40},
        {"a game stored as a text", R"({"GameData":"{\"user\":{\"money\":41}}"})", 41},
        {"a game stored as a number", R"({"GameData":12})", 0},
        {"a torn prefs file", R"({"GameData":"{\"user)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.Write("prefs.json", c.prefs);
        dir.Write("prefs.json.tmp999999999", "{\"GameData\":");  // a write a kill cut short
        const test::HearthRun r = test::RunHearth("--frames 200 --headless --content " +
                                                  std::string(HEARTH_CONTENT_DIR) + " --data-dir " + dir.Path());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const auto prefs = nlohmann::json::parse(Slurp(dir.Path() + "/prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object()) << r.output;
        ASSERT_TRUE(prefs.contains("GameData"));
        EXPECT_EQ(prefs["GameData"]["user"]["money"], c.money);
        const bool whole = c.money == 40 || c.money == 41;
        if (whole) {
            EXPECT_FALSE(prefs.contains("GameData.bak")) << r.output;
        } else if (std::string(c.name) == "a torn prefs file") {
            EXPECT_EQ(Slurp(dir.Path() + "/prefs.json.unreadable"), c.prefs);
        } else {
            // Kept as it was stored.
            const auto stored = nlohmann::ordered_json::parse(c.prefs)["GameData"];
            EXPECT_EQ(prefs.value("GameData.bak", ""), stored.dump()) << r.output;
        }
        if (std::string(c.name) == "one member of the wrong kind") {
            EXPECT_EQ(prefs["GameData"]["user"]["star"], 3);
            EXPECT_NE(r.output.find("/user/money: expected a whole number"), std::string::npos) << r.output;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/prefs.json.tmp999999999"));
    }
}

TEST_F(BadInputRunTest, ASaveThatCannotBeWrittenFailsTheRun) {
    // A file where the data folder should be: nothing can be saved.
    const std::string blocked = data.Write("blocked", "not a folder");
    const test::HearthRun r = test::RunHearth("--frames 100 --headless --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + blocked);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("the game could not be saved"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("could not be written during the run"), std::string::npos) << r.output;
    EXPECT_EQ(Slurp(blocked), "not a folder");
}

}  // namespace
