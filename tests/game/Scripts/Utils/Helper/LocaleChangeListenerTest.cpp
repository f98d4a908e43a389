/*
 * Checks that the listener raises its event on being enabled and on each locale change while
 * enabled, so a label that was off during a change still catches up.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/LocaleChangeListener.h"
#include "engine/platform/Localization.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(LocaleChangeListenerTest, RaisesWhenEnabledAndOnEachChangeUntilDisabled) {
    test::TestWorld world;
    Localization& text = Localization::Current();
    text.AddTable("en", {{"hi", "Hello"}});
    text.AddTable("de", {{"hi", "Hallo"}});
    SceneObject* label = CreateObject("Label");
    label->SetActive(false);
    auto* listener = label->AddComponent<LocaleChangeListener>();
    int raised = 0;
    listener->onLocaleChanged.AddListener(&raised, [&] { ++raised; });

    label->SetActive(true);
    EXPECT_EQ(raised, 1);
    ASSERT_TRUE(text.SetLocale("de"));
    EXPECT_EQ(raised, 2);
    label->SetActive(false);
    // This change is missed while the label is off; enabling raises the event once, which makes up
    // for it.
    text.SetLocale("en");
    EXPECT_EQ(raised, 2);
    label->SetActive(true);
    EXPECT_EQ(raised, 3);
    text.SetLocale("de");
    EXPECT_EQ(raised, 4);
}

}  // namespace
