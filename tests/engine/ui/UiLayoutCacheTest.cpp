/*
 * Checks that UI layout is redone just where something changed, by watching the running total of
 * rebuilt layout trees that the event system keeps. The fixture builds two columns whose height
 * follows their text rows and steps once, so the first layout is over before a test reads its
 * baseline. Each test then makes a change, or none, steps the world and compares the total or the
 * list's height.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiContentFitter.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiLayoutGroup.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

// Two fitted columns side by side on a canvas: a change in one lays that one out again, once, and
// a frame with no change lays out nothing.
class UiLayoutCacheTest : public ::testing::Test {
protected:
    UiLayoutCacheTest() {
        canvas = test::MakeCanvas();
        list = Column("list", {-200, 0});
        first = Row(list, "first", "Water the plants");
        second = Row(list, "second", "Feed the cat");
        beside = Column("beside", {200, 0});
        Row(beside, "other", "Say bye");
        world.Step();
    }
    // The height of 10 is a placeholder: the fitter replaces it with what the rows need, and the
    // pivot at the top edge makes the column grow downwards.
    UiRect* Column(const std::string& name, Vec2 position) {
        UiRect* r = test::MakeRect(canvas, name, position, {300, 10}, {0.5f, 0.5f}, {0.5f, 1});
        auto* column = r->Object().AddComponent<UiVerticalLayout>();
        column->childForceExpandHeight = false;
        r->Object().AddComponent<UiContentFitter>()->verticalFit = FitMode::PreferredSize;
        return r;
    }
    UiText* Row(UiRect* parent, const std::string& name, const std::string& text) {
        auto* t = test::MakeRect(parent, name, {0, 0}, {10, 10})->Object().AddComponent<UiText>();
        t->fontSize = 20;
        t->SetText(text);
        return t;
    }
    uint64_t Rebuilt() const { return EventSystem::Get().LayoutsRebuilt(); }

    test::TestWorld world;
    UiCanvas* canvas = nullptr;
    UiRect* list = nullptr;
    UiRect* beside = nullptr;
    UiText* first = nullptr;
    UiText* second = nullptr;
};

TEST_F(UiLayoutCacheTest, AFrameWithNothingChangedLaysOutNothing) {
    const uint64_t before = Rebuilt();
    world.Step(10);
    EXPECT_EQ(Rebuilt(), before);
    // Setting what is already there is no change.
    first->SetText("Water the plants");
    list->SetSizeDelta(list->SizeDelta());
    first->OwnRect()->SetAnchors(first->OwnRect()->AnchorMin(), first->OwnRect()->AnchorMax());
    world.Step(3);
    EXPECT_EQ(Rebuilt(), before);
}

TEST_F(UiLayoutCacheTest, EachChangeLaysOutItsTreeOnceAndTheNextFrameNothing) {
    struct Case {
        const char* what;
        std::function<void()> change;
        int trees;  // the trees laid out: the changed one, or both when the hierarchy changed
        // False skips the check that the list's height changed; it does not claim that the height
        // stays the same.
        bool resizes = true;
    };
    // The cases share one fixture and run in order, each starting from what the last one left: the
    // row shown is the one just hidden, and by the end the second row belongs to the other column.
    const Case cases[] = {
        {"a new text", [&] { first->SetText("Water the plants in the garden before noon, every day"); }, 1},
        {"a new width", [&] { list->SetSizeDelta({180, list->SizeDelta().y}); }, 1, false},
        {"a row hidden", [&] { second->Object().SetActive(false); }, 1},
        {"a row shown", [&] { second->Object().SetActive(true); }, 1},
        {"a row added", [&] { Row(list, "third", "Call the neighbour"); }, 2},
        {"a text turned off", [&] { first->SetEnabled(false); }, 1},
        {"a layout element added", [&] { second->Object().AddComponent<UiLayoutElement>()->minHeight = 90; }, 1},
        {"rows swapped", [&] { second->GetTransform().SetAsFirstSibling(); }, 2, false},
        {"a row moved to the other column", [&] { second->GetTransform().SetParent(&beside->GetTransform()); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float height = list->Height();
        // Read anew for each case, so the rebuild forced at the end of the previous one is not
        // counted.
        const uint64_t before = Rebuilt();
        c.change();
        world.Step();
        EXPECT_EQ(Rebuilt() - before, static_cast<uint64_t>(c.trees));
        world.Step(3);
        EXPECT_EQ(Rebuilt() - before, static_cast<uint64_t>(c.trees));
        // What the pass laid out is what a full rebuild gives.
        const float laidOut = list->Height();
        EventSystem::Get().RebuildAllLayouts();
        EXPECT_EQ(list->Height(), laidOut);
        if (c.resizes) {
            EXPECT_NE(laidOut, height);
        }
    }
}

// Spacing is a plain field written directly, so the test marks the list itself before stepping.
// Two rows have one gap, hence 30 more and not 60.
TEST_F(UiLayoutCacheTest, AFieldSetByHandIsLaidOutWhenMarked) {
    const float height = list->Height();
    list->GetComponent<UiVerticalLayout>()->spacing = 30;
    UiLayout::MarkDirty(list->Object());
    world.Step();
    EXPECT_FLOAT_EQ(list->Height(), height + 30);
}

}  // namespace
