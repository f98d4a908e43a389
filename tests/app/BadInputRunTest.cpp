/*
 * Runs the game headless on bad options, scripts, content and saves, then judges it from outside
 * by its exit code, its printed text and the files it leaves. The expected codes separate the
 * stages: 2 for a refused option or script, 1 for broken content or a save that cannot be read, 0
 * for a run that played on. Tests plant their input in temporary folders, pass those on the
 * command line, and afterwards read prefs.json back as JSON or as raw bytes. The tests for
 * unreadable saves share one routine that runs the game twice on the same folder, first blocked
 * and then mended, so the order of its steps matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// Reads in binary so that comparisons hold byte for byte. A file that is missing or cannot be
// opened gives an empty string, not an error, so callers find out from the comparison or the JSON
// check that follows.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// GoogleTest builds a new fixture for each test, so tests never share these folders; the cases
// looped over inside one test do.
class BadInputRunTest : public ::testing::Test {
protected:
    // Leaves out the frame count, which callers put in front. Options appended after this text may
    // repeat --content or --data-dir.
    std::string Common() {
        return "--headless --content " + std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path();
    }
    test::TempDir data;
    test::TempDir scripts;
};

// Each option and script value that is not sound stops the run before it starts, with exit code 2.
TEST_F(BadInputRunTest, BadOptionsAndScriptValuesAreRefusedBeforeTheRun) {
    // The message is only a part of the output to look for, so a case can give just the tail, such
    // as "not 'inf'", once another case has checked the full wording.
    struct Case {
        std::string args;
        std::string message;
    };
    // Also serves as a bad value itself: a folder that exists but is no script, and the parent of
    // a content folder that does not exist.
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
        {"--msaa 3", "--msaa takes 0, 2, 4 or 8, not '3'"},
        {"--msaa 16", "not '16'"},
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
        // The case's own options come last, so where they repeat --content or --data-dir the
        // expected message is about the later value.
        const test::HearthRun r = test::RunHearth("--frames 5 " + Common() + " " + c.args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
        // The text "ran " in the output is taken as the sign that frames were played, so it must
        // be absent here.
        EXPECT_EQ(r.output.find("ran "), std::string::npos) << r.output;
    }
    // Nothing was written to the data folder by any of them.
    EXPECT_FALSE(std::filesystem::exists(data.Path() + "/prefs.json"));
}

// Content numbers the game cannot use soundly end the run before it plays, with the file and the
// pointer (exit code 1); the largest allowed play on (tests/game/.../ExtremeValuesPlayTest.cpp).
TEST_F(BadInputRunTest, PlayerSpeedsOutOfRangeAreBrokenContent) {
    // The value is held as JSON so that a case keeps its own kind of number: -1 stays an integer
    // and 1e38 a floating-point number, and the messages expect them printed as -1 and 1e+38.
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
        // A fresh copy per case keeps the edit away from the real content folder and stops one
        // case's bad number from reaching the next.
        test::TempDir content;
        // Copying a folder onto one that already exists puts its contents straight inside, so the
        // file to edit is at player/Player.json under the temporary folder.
        std::filesystem::copy(
            HEARTH_CONTENT_DIR, content.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        const std::string file = content.Path() + "/player/Player.json";
        auto player = nlohmann::json::parse(Slurp(file));
        // Components without a type fall back to an empty string and are passed over. If no
        // PlayerMovement were found the content would stay sound, and the exit code check below
        // would fail.
        for (auto& component : player["components"]) {
            if (component.value("type", "") == "PlayerMovement") component[c.field] = c.value;
        }
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the game reads it.
        std::ofstream(file, std::ios::trunc) << player.dump(2);
        test::TempDir saves;
        const test::HearthRun r =
            test::RunHearth("--frames 600 --headless --content " + content.Path() + " --data-dir " + saves.Path());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        // The place is checked in two parts because the component's index stands between
        // "/components/" and the field name, and the test does not depend on that index.
        EXPECT_NE(r.output.find("broken content: player/Player.json: /components/"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Bad saves play on with what can be read; the text is kept on disk beside the new save.
TEST_F(BadInputRunTest, ABadSavePlaysOnAndIsKeptOnDisk) {
    // The name is more than a label: two of the names are compared below to choose extra checks,
    // so renaming a case here means renaming it there.
    struct Case {
        const char* name;
        std::string prefs;
        int money;  // read back after the run
    };
    // GameData may be an object or a text that itself holds JSON; both must be read. In the first
    // case money is the text "12", which is not converted: it reads back as 0.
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
        // With exceptions turned off, a file that does not parse gives a discarded value, which is
        // not an object, so the next check stops the test and prints the game's output.
        const auto prefs = nlohmann::json::parse(Slurp(dir.Path() + "/prefs.json"), nullptr, false);
        ASSERT_TRUE(prefs.is_object()) << r.output;
        // Indexing a const JSON object with a missing key is undefined behaviour, so the key is
        // confirmed before it is used.
        ASSERT_TRUE(prefs.contains("GameData"));
        EXPECT_EQ(prefs["GameData"]["user"]["money"], c.money);
        // The money doubles as the marker of a save that was read in full: 40 and 41 lost nothing
        // and need no copy, while the cases expecting 0 must leave one.
        const bool whole = c.money == 40 || c.money == 41;
        if (whole) {
            EXPECT_FALSE(prefs.contains("GameData.bak")) << r.output;
        } else if (std::string(c.name) == "a torn prefs file") {
            // A torn file has no GameData member to set aside, so the whole file is kept, byte for
            // byte, under another name.
            EXPECT_EQ(Slurp(dir.Path() + "/prefs.json.unreadable"), c.prefs);
        } else {
            // Kept as it was stored.
            const auto stored = nlohmann::ordered_json::parse(c.prefs)["GameData"];
            // The copy is a text holding the stored JSON. The ordered parser matters: the plain
            // one sorts keys, which would turn money, star, sessionPlayed into money,
            // sessionPlayed, star and break the comparison.
            EXPECT_EQ(prefs.value("GameData.bak", ""), stored.dump()) << r.output;
        }
        if (std::string(c.name) == "one member of the wrong kind") {
            // One bad member must not cost its neighbours: star keeps its 3 although money beside
            // it was unusable.
            EXPECT_EQ(prefs["GameData"]["user"]["star"], 3);
            EXPECT_NE(r.output.find("/user/money: expected a whole number"), std::string::npos) << r.output;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/prefs.json.tmp999999999"));
    }
}

// A save that is there but cannot be read: the run stops before anything is saved, naming the
// file and why (exit 1), and leaves it as it was; once it is readable a run plays on from it.
class UnreadableSaveRunTest : public BadInputRunTest {
protected:
    // Both numbers are checked after the second run: money must still be 40, and sessionPlayed
    // must go from 3 to 4.
    const std::string saved = R"({"GameData":{"user":{"money":40,"sessionPlayed":3}}})";
    std::string File() const { return data.Path() + "/prefs.json"; }
    // What the data folder holds: each entry's name and what it is.
    std::vector<std::string> Listing() const {
        std::vector<std::string> out;
        // Links are marked so that a link replaced by an ordinary file of the same name shows up
        // as a change. Subfolders are listed but not entered.
        for (const auto& e : std::filesystem::directory_iterator(data.Path())) {
            out.push_back(e.path().filename().string() + (e.is_symlink() ? " (link)" : ""));
        }
        // The directory iterator gives no fixed order, so two listings compare equal only once
        // sorted.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The order is fixed: list the folder, run and be refused, list again, then check, mend and
    // run once more. The check must come before the mend because it looks at what the refused run
    // left behind. A failed ASSERT inside either callback leaves only that callback, and the steps
    // after it still run.
    void ExpectStoppedThenPlayedOn(const std::string& why, const std::string& launcher,
                                   const std::function<void()>& check, const std::function<void()>& mend) {
        const std::vector<std::string> before = Listing();
        const test::HearthRun stopped = test::RunHearth("--frames 100 " + Common(), "", launcher);
        EXPECT_EQ(stopped.exitCode, 1) << stopped.output;
        EXPECT_NE(stopped.output.find(File() + " is there but cannot be read (" + why + ")"), std::string::npos)
            << stopped.output;
        EXPECT_NE(stopped.output.find("the game stops without saving"), std::string::npos) << stopped.output;
        EXPECT_EQ(stopped.output.find("ran "), std::string::npos) << stopped.output;
        EXPECT_EQ(Listing(), before);  // nothing written or kept aside
        check();
        mend();
        const test::HearthRun later = test::RunHearth("--frames 100 " + Common());
        EXPECT_EQ(later.exitCode, 0) << later.output;
        const auto prefs = nlohmann::json::parse(Slurp(File()), nullptr, false);
        ASSERT_TRUE(prefs.is_object()) << later.output;
        EXPECT_EQ(prefs["GameData"]["user"]["money"], 40);
        // Exactly one session is added: 4 means the later run counted itself and the stopped run
        // did not.
        EXPECT_EQ(prefs["GameData"]["user"]["sessionPlayed"], 4);
        EXPECT_FALSE(prefs.contains("GameData.bak"));
    }
};

TEST_F(UnreadableSaveRunTest, ASaveWithoutReadPermissionStopsTheRunAndIsPlayedOnOnceReadable) {
    data.Write("prefs.json", saved);
    ASSERT_EQ(::chmod(File().c_str(), 0), 0);
    // Root reads any file whatever its permissions: the game is then run as nobody.
    std::string launcher;
    if (::geteuid() == 0) {
        launcher = "setpriv --reuid=65534 --regid=65534 --clear-groups";
        // Tries the launcher on a harmless command first. A missing setpriv or a refused change of
        // user gives a nonzero status, and the test is skipped instead of failing for a reason
        // unrelated to the game.
        if (std::system((launcher + " true 2>/dev/null").c_str()) != 0) {
            GTEST_SKIP() << "running as root and setpriv cannot drop to nobody, so file permissions do not apply";
        }
    }
    ExpectStoppedThenPlayedOn(
        "Permission denied", launcher,
        [&] {
            struct stat st {};
            ASSERT_EQ(::stat(File().c_str(), &st), 0);
            // The mask drops the file-type bits and leaves the permissions, which must still be 0.
            // Only after that is the file opened up, since Slurp would otherwise return an empty
            // text for an ordinary user. That also mends the save, so the mend step passed below
            // is empty.
            EXPECT_EQ(st.st_mode & 07777, 0u);
            ::chmod(File().c_str(), 0644);
            EXPECT_EQ(Slurp(File()), saved);  // byte for byte
        },
        [] {});
}

TEST_F(UnreadableSaveRunTest, ADanglingSaveLinkStopsTheRunAndIsPlayedOnOnceItLeadsToTheSave) {
    const std::string target = data.Path() + "/elsewhere/prefs.json";
    // A link can be made before its target exists. The mend step later writes the save at the
    // target and leaves the link alone.
    std::filesystem::create_symlink(target, File());
    ExpectStoppedThenPlayedOn(
        "it is a link to '" + target + "', which does not exist", "",
        [&] {
            EXPECT_TRUE(std::filesystem::is_symlink(File()));
            EXPECT_EQ(std::filesystem::read_symlink(File()).string(), target);
            // The refused run must not have created the target by writing through the link.
            EXPECT_FALSE(std::filesystem::exists(target));
        },
        [&] { data.Write("elsewhere/prefs.json", saved); });
}

// A save with numbers out of range and members this build does not know: each value is clamped
// with a warning naming it, the stored game is kept aside as it was, and everything the build
// does not know is written back.
TEST_F(BadInputRunTest, ASaveOutOfRangeIsClampedAndWhatThisBuildDoesNotKnowIsWrittenBack) {
    // The unknown members sit at different depths: subtitles and petName inside known records,
    // Cape inside a map, and gardenData at the top. There is no breakAdsData record, which must be
    // reported without stopping the run.
    const std::string game = R"({"setting":{"soundVolume":3,"musicVolume":-0.5,"cameraSpeed":9,)"
                             R"("subtitles":{"size":2}},"user":{"money":40,"petName":"Rex",)"
                             R"("skinTabViewMap":{"Cape":true}},"userLevelData":{"timePlayCurrentLevel":-12},)"
                             R"("gardenData":{"beds":[1,2]}})";
    data.Write("prefs.json", R"({"GameData":)" + game + "}");
    const test::HearthRun r = test::RunHearth("--frames 100 " + Common());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // A warning gives the path, the stored value, the range and the replacement, which is the
    // nearer bound: cameraSpeed 9 lies above 0.45 and becomes 0.45, while musicVolume -0.5 lies
    // below 0 and becomes 0.
    for (const char* line : {"/setting/soundVolume: 3 is out of range (0 to 1); 1 is used instead",
                             "/setting/musicVolume: -0.5 is out of range (0 to 1); 0 is used instead",
                             "/setting/cameraSpeed: 9 is out of range (0.15 to 0.45); 0.45 is used instead",
                             "/userLevelData/timePlayCurrentLevel: -12 is out of range (at least 0); 0 is used instead",
                             "the saved game has no /breakAdsData record"}) {
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    }
    const auto prefs = nlohmann::json::parse(Slurp(data.Path() + "/prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << r.output;
    const auto& saved = prefs["GameData"];
    EXPECT_EQ(saved["setting"]["soundVolume"], 1.0);
    EXPECT_EQ(saved["setting"]["musicVolume"], 0.0);
    // 0.45 has no exact binary form; the tolerance accepts a value that passed through single
    // precision, which is off by about 0.00000001.
    EXPECT_NEAR(saved["setting"]["cameraSpeed"].get<double>(), 0.45, 1e-6);
    // Only the lower bound is checked, so a run that adds playing time to the clamped 0 still
    // passes.
    EXPECT_GE(saved["userLevelData"]["timePlayCurrentLevel"].get<double>(), 0.0);
    EXPECT_EQ(saved["user"]["money"], 40);
    EXPECT_EQ(saved["setting"]["subtitles"], nlohmann::json::parse(R"({"size":2})"));
    EXPECT_EQ(saved["user"]["petName"], "Rex");
    EXPECT_EQ(saved["user"]["skinTabViewMap"]["Cape"], true);
    EXPECT_EQ(saved["gardenData"], nlohmann::json::parse(R"({"beds":[1,2]})"));
    // The copy holds the numbers from before clamping, such as soundVolume 3, with the members in
    // their stored order.
    EXPECT_EQ(prefs.value("GameData.bak", ""), nlohmann::ordered_json::parse(game).dump());
}

// The options are spelled out because Common() would pass the usable data folder. A path below an
// ordinary file can never be created, so saving fails whichever user runs the test, root included.
TEST_F(BadInputRunTest, ASaveThatCannotBeWrittenFailsTheRun) {
    // A file where the data folder should be: nothing can be saved.
    const std::string blocked = data.Write("blocked", "not a folder");
    const test::HearthRun r = test::RunHearth("--frames 100 --headless --content " + std::string(HEARTH_CONTENT_DIR) +
                                              " --data-dir " + blocked);
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("the game could not be saved"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("could not be written during the run"), std::string::npos) << r.output;
    // The file in the way must survive: the game may not replace it with a folder to get its save
    // written.
    EXPECT_EQ(Slurp(blocked), "not a folder");
}

}  // namespace
