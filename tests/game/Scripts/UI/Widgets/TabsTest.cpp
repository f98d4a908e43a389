/*
 * Builds tabs and a selectable list by hand, then drives them by clicks and by switching tabs off,
 * checking which item shows as selected. The fixture wires three tabs, runs one frame and calls
 * Init, so each tab test starts from a ready row in a world of its own. The list test uses no
 * fixture because its subject is the order of calls: items given before Init react to clicks,
 * while one appended afterwards does not.
 */
#include "Scripts/UI/Widgets/Tabs.h"

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/UI/Widgets/BaseSelectableList.h"
#include "support/TestWorld.h"

namespace {

// A row of tabs, each with its content and its two looks.
class TabsTest : public ::testing::Test {
protected:
    TabsTest() {
        tabs = engine::CreateObject("Tabs")->AddComponent<Tabs>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* obj = engine::CreateObject("Tab", &tabs->GetTransform());
            auto* button = obj->AddComponent<TabButton>();
            button->tabButtonName = "Tab " + std::to_string(i);
            button->content = engine::CreateObject("Content")->AddComponent<TabContent>();
            button->selected = engine::CreateObject("Selected", &obj->GetTransform());
            button->unSelected = engine::CreateObject("UnSelected", &obj->GetTransform());
            auto* title = engine::CreateObject("Title", &obj->GetTransform())->AddComponent<engine::UiText>();
            button->buttonTitles.emplace_back(title);
            tabs->buttons.emplace_back(button);
        }
        world.Step();
        tabs->Init();
    }
    // The index is not checked, so it must stay within the three tabs built by the constructor.
    TabButton& Button(int i) { return *tabs->buttons[i]; }

    // As a member, the world is built before the constructor body runs, which creates its objects
    // in it.
    test::TestWorld world;
    Tabs* tabs = nullptr;
};

TEST_F(TabsTest, AClickSelectsItsTabAndShowsOnlyItsContent) {
    // The fixture never writes this title; it only sets tabButtonName, so the text must have been
    // copied across by the widget.
    EXPECT_EQ(Button(2).buttonTitles[0]->Text(), "Tab 2");
    Button(1).OnClick();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Button(i).content->Object().ActiveSelf(), i == 1);
        EXPECT_EQ(Button(i).selected->ActiveSelf(), i == 1);
        EXPECT_EQ(Button(i).unSelected->ActiveSelf(), i != 1);
    }
}

TEST_F(TabsTest, TheMinimumAvailableTabFollowsTheTabsSwitchedOff) {
    tabs->SetTabEnable(false, 0);
    EXPECT_EQ(tabs->MinAvailableTabIndex, 1);
    EXPECT_FALSE(Button(0).Object().ActiveSelf());
    tabs->SetTabEnable(true, 0);
    EXPECT_EQ(tabs->MinAvailableTabIndex, 0);
    EXPECT_TRUE(Button(0).Object().ActiveSelf());

    // With the second off too, switching the first off skips to the third, not to a tab that is off.
    tabs->SetTabEnable(false, 1);
    // Tab 0 is still on, so switching off a later tab leaves the minimum alone.
    EXPECT_EQ(tabs->MinAvailableTabIndex, 0);
    tabs->SetTabEnable(false, 0);
    EXPECT_EQ(tabs->MinAvailableTabIndex, 2);
    // Tab 0 is still off here, so the minimum drops from 2 to 1 and not to 0.
    tabs->SetTabEnable(true, 1);
    EXPECT_EQ(tabs->MinAvailableTabIndex, 1);
    tabs->SetTabEnable(false, 7);  // past the end: nothing
    tabs->SetTabEnable(false, -1);
    EXPECT_EQ(tabs->MinAvailableTabIndex, 1);
}

TEST(SelectableListTest, OnlyTheItemsPresentAtInitSelectAndExactlyOneShowsSelected) {
    test::TestWorld world;
    auto* list = engine::CreateObject("List")->AddComponent<BaseSelectableList>();
    auto makeItem = [&] {
        engine::SceneObject* obj = engine::CreateObject("Item", &list->GetTransform());
        auto* item = obj->AddComponent<BaseSelectableItem>();
        item->selected = engine::CreateObject("Marker", &obj->GetTransform());
        // Each item starts unselected with its marker to match, so a later selected state can only
        // come from a click.
        item->SetSelected(false);
        return item;
    };
    BaseSelectableItem* first = makeItem();
    BaseSelectableItem* second = makeItem();
    // The list must be filled before Init, as only the items it holds then answer to clicks.
    list->items = {first, second};
    list->Init();
    EXPECT_TRUE(list->IsInitialized());
    BaseSelectableItem* late = makeItem();
    list->AppendItem(late);

    second->OnClick();
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    late->OnClick();  // appended after Init: its click selects nothing
    EXPECT_FALSE(late->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    first->OnClick();
    EXPECT_TRUE(first->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    EXPECT_FALSE(late->IsSelected());
}

}  // namespace
