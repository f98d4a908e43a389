/*
 * Plays quests into the list through the quest manager and checks what the panel makes of them:
 * which card has the focus, card sizes, step markers, sounds, scrolling and the slide in and out.
 * The quests and steps are loaded by name from the level's content, and tests change them directly
 * with Done and ResetStep, so progress reaches the panel the way it would from the level. Animated
 * results are read only after game time has been advanced past them, while checks made without
 * advancing show what must happen at once.
 */
#include "Scripts/UI/Quest/QuestPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/Content.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

// The quest list from its content template on a HUD canvas, over the level's real quests.
class QuestPanelTest : public ::testing::Test {
protected:
    // The members declared below are initialised before this body runs, so the game world already
    // exists when the manager and the HUD are built in it.
    QuestPanelTest() {
        manager = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        engine::SceneObject* hud = game.world.Build(std::string(R"({"name": "Hud",
            "components": [{"type": "UiRect"}, {"type": "UiCanvas"}],
            "children": [{"template": "ui/QuestPanel.json"}]})"));
        panel = hud->GetComponentInChildren<QuestPanel>();
    }

    // Tests compare the result by pointer with the manager's focus, so loading one name repeatedly
    // has to give the same object.
    QuestConfig* Quest(const std::string& name) { return Content().Load<QuestConfig>("quests/level1.json#" + name); }
    QuestStepConfig* Step(const std::string& name) {
        return Content().Load<QuestStepConfig>("quests/level1.json#" + name);
    }
    engine::Content& Content() { return game.world.Runtime().GetContent(); }
    // Null past the end of the list, so a test that goes on to use the card asserts the list size
    // first.
    QuestItemUI* Card(size_t i) { return i < panel->ActiveQuests().size() ? panel->ActiveQuests()[i] : nullptr; }
    static float HeightOf(QuestItemUI* card) { return card->rectTrans->SizeDelta().y; }
    float Alpha() { return panel->canvasGroup->alpha; }
    int StepSounds() { return game.PlaysOf(Content().Load<engine::SoundClip>("audio/clips.json#step_complete")); }
    // The marker objects of a row that are active, as status names.
    static std::string Markers(QuestStepItemUI* row) {
        // The names follow the order of stepStatusMap, which may hold at most these three entries.
        // Two active markers would read "Begin,Done", so a row that fails to switch the old one
        // off shows up in the comparison.
        std::string out;
        const char* names[] = {"Begin", "Done", "Reset"};
        for (size_t i = 0; i < row->stepStatusMap.size(); ++i) {
            if (row->stepStatusMap[i]->ActiveInHierarchy()) out += (out.empty() ? "" : ",") + std::string(names[i]);
        }
        return out;
    }

    test::GameUi game;
    QuestManager* manager = nullptr;
    QuestPanel* panel = nullptr;
};

TEST_F(QuestPanelTest, FirstQuestTakesTheFocusAndALaterOneComesCollapsed) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Alpha(), 0);
    manager->AddQuest(Quest("make_milk"), false);
    ASSERT_EQ(panel->ActiveQuests().size(), 1u);
    EXPECT_EQ(manager->FocusQuest(), Quest("make_milk"));
    EXPECT_EQ(panel->CurrentFocusQuest(), Card(0));
    EXPECT_EQ(HeightOf(Card(0)), 192);  // four shown steps
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(test::UiHarness::Text("txtQuestName", &Card(0)->Object()), "Make milk for the baby");

    manager->AddQuest(Quest("water_flowers"), false);
    ASSERT_EQ(panel->ActiveQuests().size(), 2u);
    EXPECT_EQ(HeightOf(Card(1)), 50);           // at once
    EXPECT_EQ(Card(1)->AllSteps().size(), 2u);  // the hidden step gets no row
    EXPECT_EQ(manager->FocusQuest(), Quest("make_milk"));

    // Tapping the other card moves the focus; tapping it again clears it.
    ASSERT_TRUE(game.ui.Click("btnQuest", &Card(1)->Object()));
    // The cards change height over time after a tap, so both are measured once the change is over.
    game.ui.AdvanceGame(0.3);
    EXPECT_EQ(manager->FocusQuest(), Quest("water_flowers"));
    EXPECT_EQ(HeightOf(Card(0)), 50);
    // The same 192 as the first card, though this quest has two rows and not four.
    EXPECT_EQ(HeightOf(Card(1)), 192);
    ASSERT_TRUE(game.ui.Click("btnQuest", &Card(1)->Object()));
    game.ui.AdvanceGame(0.3);
    // With no focus left, both the manager and the panel hold null, and neither falls back to the
    // first quest.
    EXPECT_EQ(manager->FocusQuest(), nullptr);
    EXPECT_EQ(panel->CurrentFocusQuest(), nullptr);
    EXPECT_EQ(HeightOf(Card(1)), 50);
}

// Cards are 260 wide, collapsed, focused and in between, and the list column holds them.
TEST_F(QuestPanelTest, EveryCardIs260WideWhateverItsHeight) {
    manager->AddQuest(Quest("make_milk"), false);
    manager->AddQuest(Quest("water_flowers"), false);
    ASSERT_EQ(panel->ActiveQuests().size(), 2u);
    // The taps focus the second card, clear the focus, then focus it again. Widths are read at
    // rest before each tap and 0.07 seconds into the change, then 0.3 seconds let it settle for
    // the next round.
    for (int tap = 0; tap < 3; ++tap) {
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Card(i)->rectTrans->SizeDelta().x, 260) << "card " << i;
        ASSERT_TRUE(game.ui.Click("btnQuest", &Card(1)->Object()));
        game.ui.AdvanceGame(0.07);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Card(i)->rectTrans->SizeDelta().x, 260) << "card " << i;
        game.ui.AdvanceGame(0.3);
    }
    EXPECT_GE(panel->panelRectTrans->Width(), 260);
}

TEST_F(QuestPanelTest, RemovingTheLastCardHidesTheListAfterHalfASecond) {
    QuestConfig* quest = Quest("tidy_living_room");
    manager->AddQuest(quest, false);
    QuestItemUI* card = Card(0);
    // The reference turns false once the card is destroyed, which makes it usable for the check
    // after the delay, when the plain pointer would dangle.
    engine::Ref<QuestItemUI> alive = card;
    // Finishing the last step completes the quest: the manager and the panel's list drop it with
    // no time passing, while the card object itself lives on for the delay.
    for (const QuestStepData& data : quest->steps) data.stepConfig->Done();
    EXPECT_FALSE(manager->CheckQuestStillExist(quest));
    EXPECT_TRUE(panel->ActiveQuests().empty());
    // The two advances stop on either side of the half second: at 0.4 the card and the list are
    // still there, at 0.6 both are gone.
    game.ui.AdvanceGame(0.4);
    EXPECT_TRUE(alive);
    EXPECT_EQ(Alpha(), 1);
    game.ui.AdvanceGame(0.2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Alpha(), 0);

    // The next quest shows the list again and takes the focus.
    manager->AddQuest(Quest("water_flowers"), false);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(manager->FocusQuest(), Quest("water_flowers"));
}

TEST_F(QuestPanelTest, AQuestAddedDuringTheRemovalDelayTakesTheFocus) {
    QuestConfig* tidy = Quest("tidy_living_room");
    manager->AddQuest(tidy, false);
    for (const QuestStepData& data : tidy->steps) data.stepConfig->Done();
    // No time has passed since the first quest was finished, so its card is still waiting to be
    // removed when this one arrives.
    manager->AddQuest(Quest("make_milk"), false);
    EXPECT_EQ(manager->FocusQuest(), Quest("make_milk"));
    // This runs past the half second at which the list would hide. The old card's removal must not
    // hide a list that has a new quest in it.
    game.ui.AdvanceGame(0.6);
    EXPECT_EQ(Alpha(), 1);
    EXPECT_EQ(panel->ActiveQuests().size(), 1u);
}

TEST_F(QuestPanelTest, RowsShowDoneOnceThenResetAndPropagateToRequiredSteps) {
    manager->AddQuest(Quest("make_milk"), false);
    QuestItemUI* card = Card(0);
    QuestStepItemUI* wash = card->RowOf(Step("wash_milk_bottle"));
    ASSERT_NE(wash, nullptr);
    EXPECT_EQ(Markers(wash), "Begin");
    EXPECT_EQ(test::UiHarness::Text("txtStepDescription", &wash->Object()),
              Step("wash_milk_bottle")->StepDescriptionLs().Get());

    Step("wash_milk_bottle")->Done();
    EXPECT_EQ(Markers(wash), "Done");
    // Sounds are counted after a full second, so one that starts late is still included.
    game.ui.AdvanceGame(1);
    EXPECT_EQ(StepSounds(), 1);

    Step("wash_milk_bottle")->ResetStep();
    EXPECT_EQ(Markers(wash), "Reset");
    game.ui.AdvanceGame(1);
    // The row goes back to Done after its reset, yet the count below stays at 1.
    Step("wash_milk_bottle")->Done();
    EXPECT_EQ(Markers(wash), "Done");
    game.ui.AdvanceGame(1);
    EXPECT_EQ(StepSounds(), 1);  // the first time only

    // A later step done shows the steps it requires done, though they are not.
    Step("wash_milk_bottle")->ResetStep();
    Step("add_milk_powder")->Done();
    // Only the row's display is carried back to the required steps; the step itself keeps its own
    // state.
    EXPECT_FALSE(Step("fill_milk_bottle")->IsDone());
    EXPECT_EQ(Markers(card->RowOf(Step("fill_milk_bottle"))), "Done");
    EXPECT_EQ(Markers(wash), "Done");
    // The marking goes back to required steps and not forward, so the step that is still to come
    // stays at Begin.
    EXPECT_EQ(Markers(card->RowOf(Step("give_milk_to_baby"))), "Begin");
}

TEST_F(QuestPanelTest, ADoneStepScrollsTheListToTheNextOpenRowAfterAPause) {
    manager->AddQuest(Quest("make_milk"), false);
    engine::UiRect* content = Card(0)->stepsContainer.Get();
    // The start position is read after two frames, so that the first placing of the rows is not
    // taken for a scroll.
    game.ui.Frames(2);
    const float start = content->AnchoredPosition().y;
    Step("wash_milk_bottle")->Done();
    Step("fill_milk_bottle")->Done();
    // Half a second after the steps are done the list must still stand where it was; at 1.1
    // seconds in total it must have moved.
    game.ui.AdvanceGame(0.5);
    EXPECT_EQ(content->AnchoredPosition().y, start);
    game.ui.AdvanceGame(0.6);
    EXPECT_GT(content->AnchoredPosition().y, start);
}

TEST_F(QuestPanelTest, TheToggleSlidesTheListOut) {
    ASSERT_TRUE(game.ui.Click("btnTogglePanel"));
    game.ui.AdvanceGame(0.3);
    EXPECT_FALSE(panel->IsShowPanel());
    // Hidden, the list sits at minus its own width with the icon at scale 1. Shown, it is back at
    // 0 with the icon mirrored to -1.
    EXPECT_NEAR(panel->panelRectTrans->AnchoredPosition().x, -panel->panelRectTrans->Width(), 1e-3);
    EXPECT_NEAR(panel->toggleIcon->GetTransform().LocalScale().x, 1, 1e-4);
    ASSERT_TRUE(game.ui.Click("btnTogglePanel"));
    game.ui.AdvanceGame(0.3);
    EXPECT_TRUE(panel->IsShowPanel());
    EXPECT_NEAR(panel->panelRectTrans->AnchoredPosition().x, 0, 1e-3);
    EXPECT_NEAR(panel->toggleIcon->GetTransform().LocalScale().x, -1, 1e-4);
}

}  // namespace
