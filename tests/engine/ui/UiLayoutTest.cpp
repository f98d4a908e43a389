/*
 * Checks where layout groups put their children by comparing rectangles worked out by hand with
 * what the engine produced. A test adds a group to a 300 x 400 panel, fills it with children, and
 * calls Layout, which steps the world and reads the active children's corners back in sibling
 * order. The last test also covers a panel that sizes itself to its rows and a rebuild asked for
 * between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiContentFitter.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

// Where a child ended up, relative to its group's upper-left corner (y down).
struct Placed {
    float left, top, width, height;
    // Compares floats exactly, so the expected numbers must be ones the layout arithmetic reaches
    // without rounding.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Placed; failed
// comparisons then print readable numbers.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

class UiLayoutTest : public ::testing::Test {
protected:
    UiLayoutTest() {
        canvas = test::MakeCanvas();
        // 300 x 400 about the screen's centre: its upper-left corner at (810, 740).
        panel = test::MakeRect(canvas, "panel", {0, 0}, {300, 400});
    }
    // A flexibleHeight left at -1 gives the child no share of spare height, as the fixed child
    // shows in the test of surplus space.
    UiRect* Child(const char* name, float preferredWidth, float preferredHeight, float flexibleHeight = -1) {
        UiRect* r = test::MakeRect(panel, name, {0, 0}, {10, 10});
        auto* e = r->Object().AddComponent<UiLayoutElement>();
        e->preferredWidth = preferredWidth;
        e->preferredHeight = preferredHeight;
        e->flexibleHeight = flexibleHeight;
        return r;
    }
    std::vector<Placed> Layout() {
        world.Step();
        const auto corner = panel->WorldCorners()[1];
        std::vector<Placed> out;
        for (const auto& child : panel->Object().Children()) {
            if (!child->ActiveSelf()) continue;
            const auto c = child->GetComponent<UiRect>()->WorldCorners();
            // Corners run from lower left to upper left to upper right, and world y points up, so
            // top is the panel's upper edge minus the child's.
            out.push_back({c[1].x - corner.x, corner.y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y});
        }
        return out;
    }
    test::TestWorld world;
    UiCanvas* canvas = nullptr;
    UiRect* panel = nullptr;
};

TEST_F(UiLayoutTest, AColumnStacksChildrenWithPaddingAndSpacing) {
    auto* column = panel->Object().AddComponent<UiVerticalLayout>();
    // Left, right, top, bottom: the inner width is 300 - 10 - 20 = 270 and the second child starts
    // at 5 + 30 + 4 = 39.
    column->padding = {10, 20, 5, 5};
    column->spacing = 4;
    column->childForceExpandHeight = false;
    Child("a", 100, 30);
    Child("b", 100, 50);
    // Widths stretch to the inner width (force expand); heights are the preferred ones.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{10, 5, 270, 30}, {10, 39, 270, 50}}));

    column->childForceExpandWidth = false;
    column->childAlignment = TextAnchor::UpperRight;
    EXPECT_EQ(Layout(), (std::vector<Placed>{{180, 5, 100, 30}, {180, 39, 100, 50}}));

    column->childAlignment = TextAnchor::LowerCenter;  // the block sits at the bottom, centred
    // The block is 30 + 4 + 50 = 84 high and ends at 400 - 5, so it starts at 311; across, 10 +
    // (270 - 100) / 2 = 95.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{95, 311, 100, 30}, {95, 345, 100, 50}}));
}

TEST_F(UiLayoutTest, SurplusSpaceGoesToFlexibleChildrenInProportion) {
    auto* column = panel->Object().AddComponent<UiVerticalLayout>();
    column->childForceExpandHeight = false;
    Child("fixed", 100, 100);
    Child("one", 100, 50, 1);
    Child("three", 100, 50, 3);
    // 400 - 200 preferred = 200 surplus: 50 and 150.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{0, 0, 300, 100}, {0, 100, 300, 100}, {0, 200, 300, 200}}));

    column->childForceExpandHeight = true;  // every child at least flexible 1: 200 over 5
    // Shares are now 1, 1 and 3, each worth 40: heights 100 + 40, 50 + 40 and 50 + 120.
    EXPECT_EQ(Layout(), (std::vector<Placed>{{0, 0, 300, 140}, {0, 140, 300, 90}, {0, 230, 300, 170}}));
}

TEST_F(UiLayoutTest, ARowWithoutChildControlKeepsSizesAndSkipsChildrenOutOfTheLayout) {
    auto* row = panel->Object().AddComponent<UiHorizontalLayout>();
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = 10;
    test::MakeRect(panel, "a", {0, 0}, {50, 40});
    test::MakeRect(panel, "hidden", {0, 0}, {500, 40})->Object().SetActive(false);
    test::MakeRect(panel, "ignored", {0, 0}, {60, 60})->Object().AddComponent<UiLayoutElement>()->ignoreLayout = true;
    test::MakeRect(panel, "b", {0, 0}, {70, 20});
    // 50 + 10 + 70 = 130, centred in 300; each centred in the 400 height.
    const auto placed = Layout();
    // Layout leaves out the hidden child but reports the ignored one, so b is at index 2; neither
    // of the two takes room or spacing in the row.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], (Placed{85, 180, 50, 40}));
    EXPECT_EQ(placed[2], (Placed{145, 190, 70, 20}));
    EXPECT_EQ(placed[1].width, 60);  // the ignored one is left where it was
}

TEST_F(UiLayoutTest, AFittedListGrowsWithItsRowsAndAForcedRebuildPlacesANewRowAtOnce) {
    // A list: the panel's height follows its rows, which are texts as tall as they measure.
    auto* column = panel->Object().AddComponent<UiVerticalLayout>();
    column->padding = {0, 0, 10, 10};
    column->spacing = 5;
    column->childForceExpandHeight = false;
    auto* fitter = panel->Object().AddComponent<UiContentFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    auto addRow = [this](const char* text) {
        auto* label = test::MakeRect(panel, "row", {0, 0}, {10, 10})->Object().AddComponent<UiText>();
        label->fontSize = 20;
        label->SetText(text);
        return label;
    };
    addRow("one line");
    addRow("a line that wraps at three hundred units");  // 400 wide: two lines
    world.Step();
    EXPECT_FLOAT_EQ(panel->Height(), 10 + 24 + 5 + 48 + 10);

    UiText* late = addRow("late");
    // Starts from the root above the new row, since the list's own height has to change too; the
    // height is checked before Layout steps the world.
    UiLayout::ForceRebuildLayoutImmediate(UiLayout::LayoutRoot(*late->OwnRect()));
    EXPECT_FLOAT_EQ(panel->Height(), 10 + 24 + 5 + 48 + 5 + 24 + 10);
    const auto placed = Layout();
    EXPECT_EQ(placed[2], (Placed{0, 10 + 24 + 5 + 48 + 5, 300, 24}));
}

}  // namespace
