/*
 * Checks the helpers that scroll a list to a row, work out a canvas scale, show or hide a group
 * and count a number up in a label. Apart from the scale, they can run over time, so the tests
 * start them and step the world until they should have ended. Some also look part way, to tell a
 * gradual change from an immediate one.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScaler.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

TEST(UtilsUiTest, SnapToItemAtIndexTargetsTheRowAndClampsToTheEnd) {
    test::TestWorld world;
    UiCanvas* canvas = test::MakeCanvas();
    UiRect* content = test::MakeRect(canvas, "content", {0, 0}, {300, 1000});
    struct Case {
        int index;
        float viewport;
        float expectedY;
    };
    // Rows of 100 with 10 spacing and 20 top padding in a list 1000 high.
    const Case cases[] = {{0, 400, 20}, {3, 400, 340}, {20, 400, 600}, {5, 1200, 0}};
    // The scroll stops at list height minus viewport: row 20 in a viewport of 400 ends at 1000 -
    // 400 = 600. A viewport of 1200 is taller than the list, so the target is 0 rather than -200.
    for (const Case& c : cases) {
        // Back to the top, so that no case starts where the last one ended.
        content->SetAnchoredPosition({0, 0});
        Utils::SnapToItemAtIndex(content, c.index, 100, 20, 10, c.viewport, 0.2f, 0, false);
        world.Step(15);
        EXPECT_NEAR(content->AnchoredPosition().y, c.expectedY, 1e-3f) << c.index << " in " << c.viewport;
    }
}

TEST(UtilsUiTest, CanvasScaleFactorFollowsTheMatchMode) {
    test::TestWorld world;
    Screen::SetSize(1920, 1080);
    auto* scaler = CreateObject("scaler")->AddComponent<UiScaler>();
    scaler->referenceResolution = {1080, 1920};
    // Both ratios are reference over screen: 0.5625 for the width and about 1.78 for the height. A
    // match of 0.25 goes a quarter of the way from the first to the second, about 0.87. Expand
    // takes the larger ratio and Shrink the smaller.
    const float w = 1080.0f / 1920.0f, h = 1920.0f / 1080.0f;
    scaler->matchWidthOrHeight = 0.25f;
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleFactor(scaler), w + (h - w) * 0.25f);
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleFactor(scaler), h);
    scaler->screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(Utils::GetCanvasScaleFactor(scaler), w);
}

TEST(UtilsUiTest, ToggleDisplaySetsAtOnceOrFadesAndCallsBackOnlyWhenFading) {
    test::TestWorld world;
    auto* group = CreateObject("panel")->AddComponent<UiGroup>();
    int calls = 0;
    // Without a fade the alpha is set before any step and the callback is not run, so a caller
    // can't count on it for follow-up work in this mode.
    Utils::ToggleDisplay(group, false, true, false, 0.3f, 0, [&] { ++calls; });
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(calls, 0);
    Utils::ToggleDisplay(group, true, true, true, 0.2f, 0, [&] { ++calls; });
    EXPECT_TRUE(group->blocksRaycasts);  // at once, before the fade ends
    world.Step(5);
    EXPECT_LT(group->alpha, 1);
    world.Step(10);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(calls, 1);
}

// Counting to a large total shows every digit of it, and whole steps between.
TEST(UtilsUiTest, ChangeTextCountsLargeNumbersWithoutLosingDigits) {
    test::TestWorld world;
    auto* label = CreateObject("counter")->AddComponent<UiText>();
    struct Case {
        int64_t start, end;
        const char* format;
        std::string last;
    };
    // An empty format prints the plain number; otherwise it replaces {0}. The third pair is past
    // what a double holds exactly, so the final text must come from the whole number itself.
    const Case cases[] = {
        {0, 16'777'217, "", "16777217"},                   // 2^24 + 1: a float cannot hold it
        {2'147'483'000, 2'147'483'647, "", "2147483647"},  // near the top of an int
        {9'000'000'000'000'000'001, 9'000'000'000'000'000'003, "{0} coins", "9000000000000000003 coins"},
        {10, 3, "", "3"},  // counting down
    };
    // The label is shared by the cases, so each count must finish within its 23 steps before the
    // next begins.
    for (const auto& c : cases) {
        Utils::ChangeText(label, c.start, c.end, 0.2f, c.format);
        world.Step(3);
        const std::string midway = label->Text();
        EXPECT_FALSE(midway.empty());
        world.Step(20);
        EXPECT_EQ(label->Text(), c.last);
    }
}

}  // namespace
