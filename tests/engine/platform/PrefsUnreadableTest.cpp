#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(PrefsUnreadableTest, AnUnreadableFileIsKeptAsideOnceBeforeItIsReplaced) {
    test::TempDir dir;
    dir.Write("prefs.json", "{\"GameData\": \"{...");
    {
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("GameData"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json.unreadable"));
        prefs.SetInt("a", 1);
        ASSERT_TRUE(prefs.Save());
    }
    std::string kept;
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable", kept));
    EXPECT_EQ(kept, "{\"GameData\": \"{...");

    dir.Write("prefs.json", "also broken");
    LogCapture log;
    Prefs again(dir.Path());
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable", kept));
    EXPECT_EQ(kept, "{\"GameData\": \"{...");  // the first one stays
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json.unreadable.2", kept));
    EXPECT_EQ(kept, "also broken");  // and the second is kept beside it
    EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as " + dir.Path() + "/prefs.json.unreadable.2"));
}

// Each row: what prefs.json holds; every unreadable one is kept, up to the limit, the oldest going.
TEST(PrefsUnreadableTest, EveryUnreadableFileIsKeptUpToTheLimit) {
    test::TempDir dir;
    const std::string deep = std::string(Prefs::kMaxDepth + 1, '[') + std::string(Prefs::kMaxDepth + 1, ']');
    const std::vector<std::string> files = {"nope", "[1]", "\"text\"", deep, "{\"a\":", "1e400", "{"};
    for (size_t i = 0; i < files.size(); ++i) {
        dir.Write("prefs.json", files[i]);
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not readable")) << files[i];
        if (i >= static_cast<size_t>(Prefs::kMaxUnreadableKept)) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "the oldest kept copy")) << files[i];
        }
    }
    // The last five are kept, oldest first.
    for (int n = 1; n <= Prefs::kMaxUnreadableKept; ++n) {
        std::string kept;
        const std::string name = dir.Path() + "/prefs.json.unreadable" + (n == 1 ? "" : "." + std::to_string(n));
        ASSERT_TRUE(ReadFile(name, kept)) << name;
        EXPECT_EQ(kept, files[files.size() - Prefs::kMaxUnreadableKept + n - 1]) << name;
    }
}

TEST(PrefsUnreadableTest, TemporariesOfWritesThatWereCutShortAreRemovedAtStart) {
    test::TempDir dir;
    dir.Write("prefs.json", "{\"a\":1}");
    const std::string stale = dir.Write("prefs.json.tmp999999999", "{\"a\":");
    const std::string mine = dir.Write("prefs.json.tmpjunk", "x");
    const std::string live = dir.Write("prefs.json.tmp1", "held by a running process");  // pid 1 is alive
    const std::string other = dir.Write("other.json.tmp5", "not ours");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(mine));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(PrefsUnreadableTest, ValuesOfEveryKindSurviveALoadAndSave) {
    test::TempDir dir;
    const std::string text = R"({"d":{"z":1,"a":[true,null]},"f":1.5,"flag":true,"i":3,"n":null,"s":"x\"y"})";
    dir.Write("prefs.json", text);
    {
        Prefs prefs(dir.Path());
        EXPECT_EQ(prefs.GetDocument("d"), R"({"z":1,"a":[true,null]})");  // members keep their order
        EXPECT_EQ(prefs.GetJsonText("flag"), "true");
        EXPECT_EQ(prefs.GetJsonText("s"), R"("x\"y")");
        EXPECT_EQ(prefs.GetString("s"), "x\"y");
        ASSERT_TRUE(prefs.Save());
    }
    std::string saved;
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json", saved));
    EXPECT_EQ(saved, text);
}

}  // namespace
