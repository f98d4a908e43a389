// Broken content of the kinds that used to crash or hang the game: numbers no double can hold,
// templates that include themselves, nesting deep enough to exhaust the stack, layers out of
// range, and scene loads (asynchronous, or of scenes the project does not list) that fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/SafeJson.h"
#include "engine/runtime/SceneManager.h"
#include "support/HearthRun.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Gives the broken values fields to land in: a whole number, a list of float vectors, and a
// reference that can hold a template prototype.
class TestGauge : public Component {
public:
    int count = 0;
    std::vector<Vec3> points;
    Ref<SceneObject> spawn;
    static void Describe(Fields<TestGauge>& f) {
        f("count", &TestGauge::count)("points", &TestGauge::points);
        f("spawn", &TestGauge::spawn);
    }
};
ENGINE_REGISTER(TestGauge);

// An asset that fills a whole file, as config/game.json does in the first test, so that a bad
// number is also met outside scenes and templates.
class TestGaugeSettings : public Asset {
public:
    int reward = 0;
    static void Describe(Fields<TestGaugeSettings>& f) { f("reward", &TestGaugeSettings::reward); }
};
ENGINE_REGISTER(TestGaugeSettings);

// Nested(2) is "[[]]": the depth is the number of brackets open at the innermost point.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The error of building a runtime on the content folder and loading `load` (a scene, an asset
// with "#", or nothing for project.json alone); empty when it loads.
std::string LoadError(const test::TempDir& dir, const std::string& load) {
    // The world is built inside the try because a broken project.json throws from its constructor.
    // Exceptions of other types escape and fail the test, so a returned message always comes from
    // a ContentError.
    try {
        test::TestWorld world({.contentDir = dir.Path()});
        // Names with # or under config/ are loaded as assets and other non-empty names as scenes.
        // An asset kept elsewhere without # would be taken for a scene, so extend this condition
        // when adding such a case.
        if (load.find('#') != std::string::npos || load.rfind("config/", 0) == 0) {
            world.Runtime().GetContent().LoadAsset(load);
        } else if (!load.empty()) {
            world.Runtime().Scenes().LoadScene(load);
        }
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ContentLimitsTest, EveryBrokenNumberEndsInTheContentErrorWithFileAndPointer) {
    struct Case {
        const char* file;
        const char* text;
        const char* load;
        const char* expected;
    };
    // Pointers count from 0, so /physics/gravity/1 is the y value. 1e400 is beyond a double (about
    // 1.8e308), while 1e39 fits a double but not a float (about 3.4e38). An expected text may be
    // just a part of the message, as in the last case.
    const Case cases[] = {
        {"project.json", R"({"layers": ["Default"], "physics": {"gravity": [0, 1e400, 0]}})", "",
         "project.json: /physics/gravity/1: number overflow parsing '1e400'"},
        {"config/game.json", R"({"type": "TestGaugeSettings", "reward": 1e400})", "config/game.json",
         "config/game.json: /reward: number overflow parsing '1e400'"},
        {"scene.json", R"({"objects": [{"position": [0, -1e400, 0]}]})", "scene.json",
         "scene.json: /objects/0/position/1: number overflow parsing '-1e400'"},
        // What other writers put for numbers JSON cannot hold is named for what it is.
        {"scene.json", R"({"objects": [{"position": [0, NaN, 0]}]})", "scene.json",
         "scene.json: /objects/0/position/1: 'NaN' is not a number"},
        {"scene.json", R"({"objects": [{"scale": [1, 1, -Infinity]}]})", "scene.json",
         "scene.json: /objects/0/scale/2: '-Infinity' is not a number"},
        {"templates/t.json", R"({"components": [{"type": "TestGauge", "count": nan}]})", "scene.json",
         "templates/t.json: /components/0/count: 'nan' is not a number"},
        {"templates/t.json", R"({"components": [{"type": "TestGauge", "count": 1e400}]})", "scene.json",
         "templates/t.json: /components/0/count: number overflow parsing '1e400'"},
        // Numbers a double holds but a float does not are refused, never cast out of range.
        {"scene.json", R"({"objects": [{"components": [{"type": "TestGauge", "points": [[0, 0, 1e39]]}]}]})",
         "scene.json", "scene.json: /objects/0/components/0/points/0/2: the number 1e+39 is too large"},
        {"scene.json", R"({"objects": [{"layer": 99999}]})", "scene.json",
         "scene.json: /objects/0/layer: a layer is a name or a number from 0 to 31"},
        {"scene.json", R"({"objects": [{"layer": -1}]})", "scene.json", "scene.json: /objects/0/layer: a layer is"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // Valid files are written first and the case's file then replaces one of them or is added,
        // so the order matters. The default scene pulls in the template, which is how a broken
        // template is reached by loading scene.json; the error must then name the template file,
        // not the scene.
        dir.Write("scene.json", R"({"objects": [{"template": "templates/t.json"}]})");
        dir.Write("templates/t.json", R"({"name": "T"})");
        dir.Write(c.file, c.text);
        const std::string error = LoadError(dir, c.load);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\ngot: " << error;
    }
}

TEST(ContentLimitsTest, ATemplateThatIncludesItselfIsRefusedWithTheCyclePath) {
    struct Case {
        const char* a;
        const char* b;
        const char* expected;
    };
    // The expected path starts at the first template entered and ends with the one met again. The
    // cycles run through children, children of children, a template's own base and a prototype
    // reference, so the check has to follow these four ways.
    const Case cases[] = {
        {R"({"children": [{"template": "a.json"}]})", R"({})", "the template includes itself: a.json -> a.json"},
        {R"({"children": [{"template": "b.json"}]})", R"({"children": [{"children": [{"template": "a.json"}]}]})",
         "the template includes itself: a.json -> b.json -> a.json"},
        {R"({"template": "b.json"})", R"({"template": "a.json"})",
         "the template includes itself: a.json -> b.json -> a.json"},
        // A prototype that references its own template (and so would copy itself forever).
        {R"({"components": [{"type": "TestGauge", "spawn": {"$template": "a.json"}}]})", R"({})",
         "the template includes itself: a.json -> a.json"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        dir.Write("a.json", c.a);
        dir.Write("b.json", c.b);
        // The scene enters at a.json, so b.json comes into play only where a.json leads to it.
        dir.Write("scene.json", R"({"objects": [{"template": "a.json"}]})");
        const std::string error = LoadError(dir, "scene.json");
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.a << "\ngot: " << error;
    }
    // A template used twice side by side is no cycle.
    test::TempDir dir;
    dir.Write("a.json", R"({"children": [{"template": "b.json"}, {"template": "b.json"}]})");
    dir.Write("b.json", R"({"name": "B"})");
    // b.json is used three times here, twice through a.json and once directly. The check must
    // therefore look at the chain of templates being opened, not at every template met before.
    dir.Write("scene.json", R"({"objects": [{"template": "a.json"}, {"template": "b.json"}]})");
    EXPECT_EQ(LoadError(dir, "scene.json"), "");
}

TEST(ContentLimitsTest, NestingDeeperThanTheLimitIsRefusedInEveryJsonRead) {
    struct Case {
        std::string text;
        bool ok;
        const char* expected;
    };
    // The expected messages spell out 128, so a change to kMaxDepth means changing those strings
    // too.
    constexpr int limit = SafeJson::kMaxDepth;
    // The limit itself passes and one level more fails. The text with 100000 levels must end in an
    // error, not in a stack overflow. Pointers name the place the parser had reached: in [1, 2,,
    // 3] the missing value is element 2.
    const Case cases[] = {
        {Nested(limit), true, ""},
        {Nested(limit + 1), false, "nested deeper than 128 levels"},
        {"{\"a\": " + Nested(100000) + "}", false, "/a/0/0/0"},
        {R"({"a": [1, 2, {"b": 1e400}]})", false, "/a/2/b: number overflow parsing '1e400' at line 1, column"},
        {"{\"a\": [1,\n 2,, 3]}", false, "/a/2: parse error at line 2"},
        {R"({"a": 1} trailing)", false, "parse error at line 1"},
        {"", false, "/: parse error at line 1, column 1"},
    };
    for (const auto& c : cases) {
        // nlohmann::json sorts its keys while ordered_json keeps them in file order; the result
        // and the message must be the same for both.
        nlohmann::json plain;
        nlohmann::ordered_json ordered;
        std::string error, orderedError;
        // Failure output is cut to 40 characters, as the deepest case is over 200000 characters
        // long.
        EXPECT_EQ(SafeJson::Parse(c.text, plain, error), c.ok) << c.text.substr(0, 40);
        EXPECT_EQ(SafeJson::Parse(c.text, ordered, orderedError), c.ok);
        EXPECT_EQ(error, orderedError);
        if (!c.ok) {
            // After a failure the output holds null, not the part that was read before the error.
            EXPECT_TRUE(plain.is_null());
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.text.substr(0, 40) << "\ngot: " << error;
        }
    }
    // Content reads go through it: a deep scene or project file is broken content, named.
    for (const char* file : {"scene.json", "project.json"}) {
        test::TempDir dir;
        dir.Write("scene.json", R"({"objects": []})");
        // Replaces the valid scene or adds a project file. The text breaks the depth limit while
        // it is parsed, before its keys have a meaning, so the same text serves for both files.
        dir.Write(file, "{\"objects\": " + Nested(5000) + "}");
        const std::string error = LoadError(dir, "scene.json");
        // rfind with position 0 is a prefix test: the message must begin with the file name and
        // the pointer.
        EXPECT_EQ(error.rfind(std::string(file) + ": /objects/0/0", 0), 0u) << error;
        EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;
    }
}

TEST(ContentLimitsTest, CachedDocumentsAreHandedOutWithoutACopy) {
    test::TempDir dir;
    dir.Write("a.json", R"({"x": [1, 2, 3]})");
    test::TestWorld world({.contentDir = dir.Path()});
    const Json& first = world.Runtime().GetContent().ReadJson("a.json");
    // Compares addresses, since equal copies would pass a comparison of contents. The first
    // reference must also stay valid across the second read, because the next line uses it.
    EXPECT_EQ(&first, &world.Runtime().GetContent().ReadJson("a.json"));
    EXPECT_EQ(first["x"][2], 3);
}

TEST(ContentLimitsTest, AFailedSceneLoadFailsTheRunLikeASynchronousOne) {
    struct Case {
        const char* gameplay;  // the text of scenes/Gameplay.json; null: the file is missing
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [)", "scenes/Gameplay.json: /objects/0: parse error"},
        {nullptr, "scenes/Gameplay.json: cannot open content file"},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "scenes/Gameplay.json: /objects/0/components/0/type: unknown type 'Nope'"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // a.json fills indexes 0 and 1, so LoadSceneAsync(2) below picks scenes/Gameplay.json.
        dir.Write("project.json", R"({"scenes": ["a.json", "a.json", "scenes/Gameplay.json"]})");
        dir.Write("a.json", R"({"objects": []})");
        // For the null case the project lists the scene but its file is absent.
        if (c.gameplay) dir.Write("scenes/Gameplay.json", c.gameplay);
        // Built outside the try, so that an error from start-up fails the test instead of being
        // taken for the scene's.
        test::TestWorld world({.contentDir = dir.Path()});
        std::string error;
        try {
            // The error may come from this call or from a later frame, so both stand inside the
            // try. The load has five frames in which to fail; after that the message stays empty
            // and the check below reports it.
            auto load = world.Runtime().Scenes().LoadSceneAsync(2);
            world.Step(5);
        } catch (const ContentError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
}

TEST(ContentLimitsTest, TheGameExitsWithTheContentErrorOnBrokenOrMissingContent) {
    struct Case {
        const char* file;
        const char* text;  // null: the file is removed
        const char* expected;
    };
    // The cases break a scene, a required config file, the project file and a localization file.
    // In the last one the number 5 stands where a string belongs, and the pointer names that key
    // and not its valid neighbour.
    const Case cases[] = {
        {"scenes/Gameplay.json", R"({"objects": [)", "scenes/Gameplay.json: /objects/0: parse error"},
        {"scenes/Gameplay.json", nullptr, "scenes/Gameplay.json: cannot open content file"},
        {"config/game.json", nullptr, "config/game.json: a required content file is missing"},
        {"project.json", R"({"scenes": ["scenes/Logo.json"], "layers": [1e400]})",
         "project.json: /layers/0: number overflow"},
        {"localization/en.json", R"({"quest.category.baby": "Baby care", "hud.money": 5})",
         "localization/en.json: /hud.money: expected a string, found number"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        const std::string root = dir.Path() + "/content";
        // The content is copied whole and one file is broken in the copy. The source folder stays
        // untouched, and that file is the only difference from it.
        std::filesystem::copy(HEARTH_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
        if (c.text) {
            dir.Write(std::string("content/") + c.file, c.text);
        } else {
            std::filesystem::remove(root + "/" + c.file);
        }
        // The content and data folders both lie in this case's own temporary folder, so the cases
        // do not share files.
        const test::HearthRun run =
            test::RunHearth("--content " + root + " --data-dir " + dir.Path() + "/data --seconds 20 --log-level info");
        // The exit code alone could come from another failure, so the output must also name the
        // broken file and the place in it.
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.output;
        EXPECT_NE(run.output.find(std::string("broken content: ") + c.expected), std::string::npos) << c.file << "\n"
                                                                                                    << run.output;
        // The run must have stopped at the error: this line in the output would mean that the game
        // went on into play.
        EXPECT_EQ(run.output.find("gameplay scene loaded"), std::string::npos) << run.output;
    }
}

}  // namespace
