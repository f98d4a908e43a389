/*
 * Loads the demo scene from the game's content and checks it in two passes. The first walks every
 * root object, gathering the type names of its components and picking out the showcase and the
 * notice panel. The second lets just over a second go by and looks for signs that the demo is
 * running: the timer, the list, the info popup and the money notices.
 */
#include "Scripts/UI/Widgets/WidgetShowcase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/UI/Widgets/UIFadeNotiPanel.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "support/TestWorld.h"

namespace {

// The widget showcase scene as the game loads it: every widget is there and the demo drives them.
TEST(WidgetShowcaseTest, TheShowcaseSceneHoldsEveryWidgetAndSetsThemGoing) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    world.Runtime().Scenes().LoadScene("scenes/WidgetsDemo.json");
    world.Step();
    std::set<std::string> types;
    WidgetShowcase* showcase = nullptr;
    UIFadeNotiPanel* notices = nullptr;
    for (const auto& root : world.Scene().Roots()) {
        for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) {
            // A component whose type is not in the registry yields null and is passed over.
            if (const engine::TypeInfo* type = engine::TypeRegistry::Instance().OfObject(*c)) types.insert(type->name);
        }
        // Keeps the first match, so later roots do not replace it.
        if (!showcase) showcase = root->GetComponentInChildren<WidgetShowcase>(true);
        if (!notices) notices = root->GetComponentInChildren<UIFadeNotiPanel>(true);
    }
    for (const char* widget : {"UIFadeNotiPanel", "UITimer", "Tabs", "TabButton", "TabContent", "BaseSelectableList",
                               "BaseSelectableItem", "ToggleButton", "UISlideToggler", "InfoPopup", "ScrollingImage",
                               "UIScrollFollowHelper", "TextLinkHandler", "SwitchBubbleIcon", "MaterialOffsetControl",
                               "TestButton"}) {
        EXPECT_TRUE(types.count(widget)) << widget;
    }
    // Both pointers are used below, so the test must stop here if either is missing.
    ASSERT_NE(showcase, nullptr);
    ASSERT_NE(notices, nullptr);
    // Long enough for one tick of the timer at 1 s but not for a second, and past the third
    // notice, which is due at 0.70 s.
    world.StepSeconds(1.1);
    EXPECT_EQ(showcase->timer->RemainingTime(), showcase->timerSeconds - 1);
    EXPECT_TRUE(showcase->list->items.front()->IsSelected());
    EXPECT_FALSE(showcase->info->IsClosed());
    int showing = 0;
    engine::Transform& point = notices->showPoint->GetTransform();
    for (int i = 0; i < point.ChildCount(); ++i) showing += point.GetChild(i)->Object().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(showing, 3);  // the first burst, 0.35 s apart, all still rising
    // The pool is reached through static calls and not through the world, so it is emptied here
    // while the world still exists.
    SimplePool::ClearPool();
}

}  // namespace
