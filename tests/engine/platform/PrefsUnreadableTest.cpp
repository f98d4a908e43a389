#include <gtest/gtest.h>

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
}

}  // namespace
