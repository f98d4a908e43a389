/*
 * Exercises the debug button in its two states: working, where it toggles a panel, grants stars
 * and finishes the focus quest, and removed, where the same calls must change nothing. Both tests
 * go through the real quest manager and game manager that the fixture creates, and compare their
 * state before and after the calls.
 */
#include "Scripts/UI/Widgets/TestButton.h"

#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "support/GameUi.h"

namespace {

class TestButtonTest : public ::testing::Test {
protected:
    TestButtonTest() {
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        gm = GameManager::Instance();
        panel = engine::CreateObject("TestPanel");
        // The panel starts hidden, so a single TogglePanel must show it.
        panel->SetActive(false);
        button = engine::CreateObject("btnTest")->AddComponent<TestButton>();
        button->testPanel = panel;
        game.world.Step();
    }
    QuestConfig* Quest(const std::string& name) {
        // The part after the # picks one quest out of the level file.
        return game.world.Runtime().GetContent().Load<QuestConfig>("quests/level1.json#" + name);
    }

    test::GameUi game;
    QuestManager* quests = nullptr;
    GameManager* gm = nullptr;
    // These are Ref handles and not raw pointers, so a test can ask whether the object still
    // exists: they turn false once it is destroyed.
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<TestButton> button;
};

// The test build carries the debug tools: the shortcuts work there.
TEST_F(TestButtonTest, WithTheDebugToolsTheShortcutsGrantAndFinish) {
    ASSERT_TRUE(TestButton::BuildHasDebugTools());
    button->TogglePanel();
    EXPECT_TRUE(panel->ActiveSelf());
    const int stars = gm->data.user.star;
    button->AddStars();
    EXPECT_EQ(gm->data.user.star, stars + button->starsToAdd);
    quests->AddQuest(Quest("make_milk"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    button->CompleteFocusQuest();
    EXPECT_FALSE(quests->CheckQuestStillExist(Quest("make_milk")));
    EXPECT_EQ(quests->FocusQuest(), nullptr);
}

// What a build without the tools does when the button is created: the button and its panel are
// gone and nothing can be granted through it any more.
TEST_F(TestButtonTest, RemovedForReleaseItGrantsNothing) {
    // The raw pointer stands in for a caller that still holds the button after its removal. It is
    // used only before the next Step, after which the component is gone.
    TestButton* kept = button.Get();
    kept->RemoveForRelease();
    const int stars = gm->data.user.star;
    kept->AddStars();
    quests->AddQuest(Quest("make_milk"), false);
    quests->UpdateFocusQuest(Quest("make_milk"));
    kept->CompleteFocusQuest();
    EXPECT_EQ(gm->data.user.star, stars);
    EXPECT_TRUE(quests->CheckQuestStillExist(Quest("make_milk")));
    game.world.Step();
    EXPECT_FALSE(button);
    EXPECT_FALSE(panel);
}

}  // namespace
