/*
 * Saves preferences and raw files into temporary folders and reads them back. The round-trip tests
 * write through one Prefs object, let it go, and open a second on the same folder, so what they
 * check has come from prefs.json and not from memory. The atomic-write tests go below Prefs, to
 * WriteFileAtomic and ReadFile: one joins thousands of pieces, another kills a writing process
 * while the parent keeps parsing the file. The last test leaves the saving to the runtime's
 * shutdown.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(PrefsTest, ValuesSurviveASaveAndReload) {
    test::TempDir dir;
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("a", 7);
        prefs.SetFloat("b", 1.5f);
        prefs.SetString("c", "hello \"world\"");
        ASSERT_TRUE(prefs.Save());
    }
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetInt("a"), 7);
    EXPECT_FLOAT_EQ(again.GetFloat("b"), 1.5f);
    EXPECT_EQ(again.GetString("c"), "hello \"world\"");
    EXPECT_EQ(again.GetInt("b", -1), -1);  // a float is not an int
    EXPECT_FALSE(again.HasKey("missing"));
    // Deletion shows in memory at once; no save is needed before HasKey answers false.
    again.DeleteKey("a");
    EXPECT_FALSE(again.HasKey("a"));
}

TEST(PrefsTest, DocumentsAmongOtherValuesAreWrittenInPlaceAndReadBack) {
    test::TempDir dir;
    // Documents first, between others and last, so every stretch between them is written.
    const std::string list = R"([1,{"x":"a\"b"},[]])";
    const std::string object = R"({"k":{"deep":[true,null]},"s":"\u00e9"})";
    {
        Prefs prefs(dir.Path());
        prefs.SetDocument("a", list);
        prefs.SetInt("b", 3);
        prefs.SetDocument("c", object);
        prefs.SetString("d", "quote \" and\\slash");
        prefs.SetDocument("e", "{}");
        ASSERT_TRUE(prefs.Save());
    }
    std::string text;
    ASSERT_TRUE(ReadFile(dir.Path() + "/prefs.json", text));
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object()) << text;
    // The file is compared as parsed JSON, so the order of the keys and the spelling of the escape
    // do not matter, while a missing comma between two stretches would already have failed the
    // parse above.
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"a":[1,{"x":"a\"b"},[]],"b":3,"c":{"k":{"deep":[true,null]},)"
                                         R"("s":"\u00e9"},"d":"quote \" and\\slash","e":{}})"));
    Prefs again(dir.Path());
    EXPECT_EQ(again.GetDocument("a"), list);
    EXPECT_EQ(again.GetInt("b"), 3);
    EXPECT_EQ(nlohmann::json::parse(again.GetDocument("c")), nlohmann::json::parse(object));
    EXPECT_EQ(again.GetString("d"), "quote \" and\\slash");
    EXPECT_EQ(again.GetDocument("e"), "{}");
}

TEST(PrefsTest, AnAtomicWriteInPiecesPutsThemInOrder) {
    test::TempDir dir;
    // More pieces than one system call takes, empty ones among them.
    std::vector<std::string> texts;
    std::string whole;
    for (int i = 0; i < 3000; ++i) {
        // Where both conditions hold the empty piece wins: 500 % 7 is 3, so piece 500 is empty
        // although it is a multiple of 100. That leaves 26 pieces of over 70000 bytes, about 1.8
        // MB in all.
        texts.push_back(i % 7 == 3 ? std::string() : std::to_string(i) + (i % 100 == 0 ? std::string(70000, 'y') : ""));
        whole += texts.back();
    }
    // The views point into the strings of texts, which must stay unchanged until the write is
    // done.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    const std::string file = dir.Path() + "/pieces.txt";
    ASSERT_TRUE(WriteFileAtomic(file, pieces));
    std::string text;
    ASSERT_TRUE(ReadFile(file, text));
    EXPECT_EQ(text.size(), whole.size());
    // Compared inside EXPECT_TRUE so that a failure does not print both texts of nearly 2 MB.
    EXPECT_TRUE(text == whole);
    // Nothing at all is an empty file.
    ASSERT_TRUE(WriteFileAtomic(file, std::span<const std::string_view>()));
    ASSERT_TRUE(ReadFile(file, text));
    EXPECT_TRUE(text.empty());
}

TEST(PrefsTest, AKilledWriterLeavesACompleteOldOrNewFileNeverATornOne) {
    test::TempDir dir;
    const std::string file = dir.Path() + "/prefs.json";
    // The child saves in an endless loop and never gets back to the test framework; the parent
    // ends it with SIGKILL.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A large value makes each write take long enough to be interrupted.
        Prefs prefs(dir.Path());
        const std::string filler(200000, 'x');
        for (int i = 0;; ++i) {
            prefs.SetInt("generation", i);
            prefs.SetString("filler", filler);
            prefs.Save();
        }
    }
    // The first save (with its flush to disk) can take a while on a busy machine: the kill only
    // means something once there is a file to keep whole.
    std::string first;
    // Waits for at most 1000 × 10 ms, about ten seconds of sleep.
    for (int wait = 0; wait < 1000 && !ReadFile(file, first); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int round = 0; round < 20; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        std::string text;
        if (!ReadFile(file, text)) continue;
        // With exceptions turned off a broken text parses to a discarded value, which is not an
        // object, so a torn file fails the next line instead of throwing.
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(doc.is_object()) << "torn prefs file of " << text.size() << " bytes";
        EXPECT_EQ(doc["filler"].get<std::string>().size(), 200000u);
    }
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped nothing writes to the file any more, so the read below sees the
    // state the kill left behind.
    waitpid(child, &status, 0);
    std::string text;
    ASSERT_TRUE(ReadFile(file, text));
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(doc.is_object());
    EXPECT_TRUE(doc.contains("generation"));
}

TEST(PrefsTest, RuntimeSavesPrefsOnShutdown) {
    test::TempDir dir;
    {
        test::TestWorld world({.dataDir = dir.Path()});
        Prefs::Current().SetString("k", "v");
        world.Runtime().Shutdown();
    }
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetString("k"), "v");
}

}  // namespace
