#include <gtest/gtest.h>

#include <string>

#include "engine/content/LoadContext.h"
#include "engine/platform/Localization.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Each row: a text table that cannot be used. The runtime does not start: the error names the
// file and the pointer of the fault, whichever locale the table is for.
TEST(LocalizationTest, ABrokenTextTableIsBrokenContentAtStart) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"text/en.json", R"({"title": 5})", "text/en.json: /title: expected a string, found number"},
        {"text/en.json", R"({"title": "Hearth", "menu": {"play": "Play"}})",
         "text/en.json: /menu: expected a string, found object"},
        {"text/en.json", R"(["Hearth"])", "text/en.json: /: a text table is an object of strings"},
        {"text/en.json", R"({"title": "Hearth",)", "text/en.json: "},
        {"text/de.json", R"({"title": null})", "text/de.json: /title: expected a string, found null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        test::TempDir dir;
        dir.Write("project.json", R"({"localization": {"folder": "text", "default": "en"}})");
        dir.Write("text/en.json", R"({"title": "Hearth"})");
        dir.Write("text/de.json", R"({"title": "Herd"})");
        dir.Write(c.file, c.text);
        std::string error;
        try {
            test::TestWorld world({.contentDir = dir.Path()});
            ADD_FAILURE() << "the runtime started";
        } catch (const ContentError& e) {
            error = e.what();
        }
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << "got: " << error;
    }
}

TEST(LocalizationTest, SoundTablesAreReadAtStartAndServeTheirLocale) {
    test::TempDir dir;
    dir.Write("project.json", R"({"localization": {"folder": "text", "default": "en"}})");
    dir.Write("text/en.json", R"({"title": "Hearth"})");
    dir.Write("text/de.json", R"({"title": "Herd"})");
    test::TestWorld world({.contentDir = dir.Path()});
    Localization& text = Localization::Current();
    EXPECT_EQ(text.AvailableLocales(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(text.Get("title"), "Hearth");
    ASSERT_TRUE(text.SetLocale("de"));
    EXPECT_EQ(text.Get("title"), "Herd");
    EXPECT_FALSE(text.SetLocale("fr"));
}

// A language list names each language in itself: a text of a locale that is not the current one,
// empty for a locale or a key that has none.
TEST(LocalizationTest, TextsOfAnotherLocaleAreReadWithoutSwitching) {
    test::TempDir dir;
    dir.Write("project.json", R"({"localization": {"folder": "text", "default": "en"}})");
    dir.Write("text/en.json", R"({"language.name": "English"})");
    dir.Write("text/de.json", R"({"language.name": "Deutsch", "title": "Herd"})");
    test::TestWorld world({.contentDir = dir.Path()});
    Localization& text = Localization::Current();
    EXPECT_EQ(text.GetIn("de", "language.name"), "Deutsch");
    EXPECT_EQ(text.GetIn("en", "title"), "");
    EXPECT_EQ(text.GetIn("fr", "language.name"), "");
    EXPECT_EQ(text.Locale(), "en");
}

}  // namespace
