/*
 * Checks text from markup to screen: parsing tags into styled runs, measuring and wrapping,
 * finding a link under a point, fitting a rect to its text, and following the current language.
 * The parser is tested on its own; the fixture's label then covers measuring, links and fitting
 * with fixed headless metrics, so expected sizes can be counted by hand. The localization test
 * writes its own small project folder and builds its label from JSON, since the world must load
 * the texts first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiContentFitter.h"
#include "engine/ui/UiLocalizedText.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in TextRun's own namespace;
// elsewhere a failed comparison would not print readable runs.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\"" << (r.color ? " coloured" : "") << (r.bold ? " bold" : "") << " size " << r.size
        << (r.link.empty() ? "" : " link " + r.link) << "}";
}
}  // namespace engine

namespace {

TEST(RichTextTest, TagsOfTheSubsetBecomeRunsAndOthersStayText) {
    const Color red{1, 0, 0, 1};
    const Color pale{1, 1, 1, 128.0f / 255.0f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // The defaults equal the base style handed to ParseRichText below (size 20, not bold, no
    // colour), so a case spells out only what its tags change.
    auto run = [](std::string t, std::optional<Color> c = std::nullopt, bool bold = false, float size = 20,
                  std::string link = "") {
        return TextRun{std::move(t), c, bold, size, std::move(link)};
    };
    // Relative sizes start from the base of 20: 50% gives 10 and +5 gives 25. The last two digits
    // of #FFFFFF80 are the alpha, 0x80 = 128 of 255, and #F00 is short for full red. An unknown
    // tag or colour name stays in the text and does not even split the run.
    const Case cases[] = {
        {"plain", {run("plain")}},
        {"a <b>bold</b> word", {run("a "), run("bold", {}, true), run(" word")}},
        {"<color=red>red</color> <color=#FFFFFF80>pale</color>", {run("red", red), run(" "), run("pale", pale)}},
        {"<color=\"#F00\">short</color>", {run("short", red)}},
        {"<size=40>big</size><size=50%>small</size><size=+5>more</size>",
         {run("big", {}, false, 40), run("small", {}, false, 10), run("more", {}, false, 25)}},
        {"<b><color=red>both</color></b>", {run("both", red, true)}},
        {"see <link=\"www.example.com\">this</link>", {run("see "), run("this", {}, false, 20, "www.example.com")}},
        {"1 < 2 and <i>not ours</i> <color=nope>x</color>", {run("1 < 2 and <i>not ours</i> <color=nope>x")}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, 20, false), c.runs) << c.text;
}

class UiTextTest : public ::testing::Test {
protected:
    UiTextTest() {
        canvas = test::MakeCanvas();
        rect = test::MakeRect(canvas, "label", {0, 0}, {200, 100});
        label = rect->Object().AddComponent<UiText>();
        label->fontSize = 20;  // headless: 10 a character, 24 a line
    }
    test::TestWorld world;
    UiCanvas* canvas = nullptr;
    UiRect* rect = nullptr;
    UiText* label = nullptr;
};

TEST_F(UiTextTest, PreferredSizeIsMeasuredWithTheFontMetricsAndWrapsAtTheWidth) {
    struct Case {
        const char* text;
        float maxWidth;
        Vec2 size;
    };
    const float none = std::numeric_limits<float>::infinity();
    // Widths are characters times 10. "Hello big" is exactly 90, so a line may fill the limit
    // completely. At 60 the space after "Hello" is dropped from the width, leaving 50.
    // "Unbreakable" at 40 is cut into 4 + 4 + 3 characters, three lines of 24. Empty text still
    // takes one line.
    const Case cases[] = {
        {"Hello", none, {50, 24}},
        {"Hello world", none, {110, 24}},
        {"Hello world", 60, {50, 48}},           // breaks at the space
        {"Hello big world", 90, {90, 48}},       // "Hello big" just fits, then "world"
        {"Unbreakable", 40, {40, 72}},           // a word too long is cut
        {"one\n\nthree", none, {50, 72}},        // an empty line keeps its height
        {"<size=40>A</size>b", none, {30, 48}},  // the tallest character sets the line
        {"<b>tags</b> are not measured", none, {210, 24}},
        {"", none, {0, 24}},
    };
    for (const Case& c : cases) {
        label->SetText(c.text);
        EXPECT_EQ(label->PreferredSizeFor(c.maxWidth), c.size) << c.text << " at " << c.maxWidth;
    }
    label->SetText("<b>Hi</b>");
    EXPECT_EQ(label->PlainText(), "Hi");
    // The flag takes effect on the next read, with no new SetText: the same stored string now
    // counts as literal text.
    label->richText = false;
    EXPECT_EQ(label->PlainText(), "<b>Hi</b>");
}

TEST_F(UiTextTest, TheLinkUnderAPointIsFoundWhereTheAlignmentPutsTheText) {
    // "go " (30) then the link (40) then " now" (40): 110 wide, centred in the 200 box.
    label->SetText("go <link=\"www.hearth.example\">here</link> now");
    label->alignment = TextAnchor::MiddleCenter;
    // Half of the 110 wide text lies left of the centre at 960. The link covers left + 30 to left
    // + 70, so 45 hits it and 15 falls in "go ".
    const float left = 960 - 55, middle = 540;
    EXPECT_EQ(label->LinkAt({left + 45, middle}, nullptr), "www.hearth.example");
    EXPECT_EQ(label->LinkAt({left + 15, middle}, nullptr), "");
    // The single line reaches only 12 above the middle, so 20 misses it although the point is
    // still inside the 100 high rect.
    EXPECT_EQ(label->LinkAt({left + 45, middle + 20}, nullptr), "");  // above the line
    label->alignment = TextAnchor::UpperLeft;
    // The rect's upper-left corner is at 960 - 100 = 860 and 540 + 50 = 590. The link again starts
    // 30 in, and 5 down is within the first line.
    EXPECT_EQ(label->LinkAt({860 + 45, 590 - 5}, nullptr), "www.hearth.example");
}

TEST_F(UiTextTest, AFitterSizesItsRectToTheText) {
    auto* fitter = rect->Object().AddComponent<UiContentFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    label->SetText("Hello world");
    world.Step();
    EXPECT_EQ(rect->Size(), Vec2(110, 24));

    // Fitting only the height wraps the text at the rect's width.
    fitter->horizontalFit = FitMode::Unconstrained;
    // The width of 60 is now kept while the height of 10 is replaced: "Hello world" wraps into two
    // lines of 24.
    rect->SetSizeDelta({60, 10});
    world.Step();
    EXPECT_EQ(rect->Size(), Vec2(60, 48));
}

// A label with a text key shows the key's text in the language in use, from the moment it is
// enabled and again at every change of language; a key with no text shows as itself.
TEST(UiLocalizedTextTest, ALabelFollowsTheLanguage) {
    // Declared before the world so that it is destroyed after it, and the folder outlasts the
    // world that reads from it.
    test::TempDir dir;
    dir.Write("project.json", R"({"localization": {"folder": "text", "default": "en"}})");
    dir.Write("text/en.json", R"({"play": "Play"})");
    dir.Write("text/de.json", R"({"play": "Spielen"})");
    test::TestWorld world({.contentDir = dir.Path()});
    // The text starts as "?", so reading "Play" without a step proves that enabling the component
    // replaced it.
    SceneObject* built = world.Build(std::string(R"({"name": "Label", "components": [{"type": "UiRect"},
        {"type": "UiText", "text": "?"}, {"type": "UiLocalizedText", "key": "play"}]})"));
    UiText* label = built->GetComponent<UiText>();
    EXPECT_EQ(label->Text(), "Play");
    Localization::Current().SetLocale("de");
    EXPECT_EQ(label->Text(), "Spielen");
    built->SetActive(false);
    Localization::Current().SetLocale("en");
    EXPECT_EQ(label->Text(), "Spielen");  // off, it does not listen
    // The language changed while the label was off, so enabling has to look the key up again
    // instead of keeping the old text.
    built->SetActive(true);
    EXPECT_EQ(label->Text(), "Play");
    // The key is written straight into the field, so Refresh is called to make the label look it
    // up.
    built->GetComponent<UiLocalizedText>()->key.key = "missing";
    built->GetComponent<UiLocalizedText>()->Refresh();
    EXPECT_EQ(label->Text(), "missing");
}

}  // namespace
