#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using quest_test::Lines;

namespace {

class QuestManagerTest : public quest_test::QuestFixture {};

TEST_F(QuestManagerTest, RequiredStepHoldsTheCursorUntilDoneThenTheQuestCompletesInRelayOrder) {
    QuestConfig* q = Quest("Q");
    manager->AddQuest(q, true);
    EXPECT_EQ(recorder.Take(), (Lines{"A reset", "B reset", "C reset", "Q quest start", "A start", "added Q"}));
    EXPECT_EQ(q->NumberQuestsDisplay(), 2);
    EXPECT_EQ(Step("C")->MainQuest(), q);
    EXPECT_EQ(Step("C")->StepIndex(), 2);
    manager->UpdateFocusQuest(q);
    recorder.Take();

    Step("B")->Done();  // B is done, but C may not start before A
    EXPECT_EQ(recorder.Take(), (Lines{"B done"}));
    EXPECT_EQ(q->CurrentStepIndex(), 0);

    Step("A")->Done();
    EXPECT_EQ(recorder.Take(), (Lines{"step A", "A done", "C start"}));
    EXPECT_EQ(q->CurrentStepIndex(), 2);

    // Listeners of the completion still see the quest and its steps.
    manager->onCompleteQuest.Add(this, [this, q](QuestConfig*) {
        recorder.Note(std::string("still active ") + (manager->CheckQuestStillExist(q) ? "yes" : "no") + " " +
                      (manager->HasStep(Step("C")) ? "yes" : "no"));
    });
    LogCapture log;
    Step("C")->Done();
    EXPECT_EQ(recorder.Take(), (Lines{"step C", "C done", "Q quest completed", "complete Q", "still active yes yes",
                                      "complete main Q", "focus none", "removed Q"}));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Quest Tidy up - Step done: "));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Next step!!"));
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Quest - Complete quest: Tidy up"));
    EXPECT_TRUE(manager->ActiveQuests().empty());
    EXPECT_EQ(manager->FocusQuest(), nullptr);
    EXPECT_FALSE(manager->HasStep(Step("C")));
    EXPECT_EQ(Step("A")->MainQuest(), nullptr);
    EXPECT_EQ(q->CurrentStepIndex(), 3);
}

TEST_F(QuestManagerTest, ResettingARequiredStepRollsBackAndOtherResetsLeaveTheCursor) {
    struct Case {
        const char* reset;
        Lines heard;
        int cursor;
        bool aDone, bDone;
    };
    const Case cases[] = {
        {"A", {"A reset", "C reset", "A start"}, 0, false, true},
        {"B", {"B reset"}, 2, true, false},
        {"D", {}, 2, true, true},  // not done: nothing at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reset);
        QuestConfig* q = Quest("Q");
        manager->ForceRemoveQuest(q);
        manager->AddQuest(q, true);
        Step("B")->Done();
        Step("A")->Done();
        ASSERT_EQ(q->CurrentStepIndex(), 2);
        recorder.Take();

        Step(c.reset)->ResetStep();
        EXPECT_EQ(recorder.Take(), c.heard);
        EXPECT_EQ(q->CurrentStepIndex(), c.cursor);
        EXPECT_EQ(Step("A")->IsDone(), c.aDone);
        EXPECT_EQ(Step("B")->IsDone(), c.bDone);
        EXPECT_FALSE(Step("C")->IsDone());
    }
}

TEST_F(QuestManagerTest, AStepSharedByTwoActiveQuestsAdvancesBoth) {
    manager->AddQuest(Quest("Q"), true);
    manager->AddQuest(Quest("P"), false);
    EXPECT_EQ(Step("A")->MainQuest(), Quest("P"));  // the quest started last owns it
    recorder.Take();

    Step("A")->Done();
    EXPECT_EQ(recorder.Take(), (Lines{"step A", "A done", "B start", "step A", "A done", "D start"}));
    EXPECT_EQ(Quest("Q")->CurrentStepIndex(), 1);
    EXPECT_EQ(Quest("P")->CurrentStepIndex(), 1);

    Step("D")->Done();  // only P's: Q is untouched, and P is not a main quest
    EXPECT_EQ(recorder.Take(), (Lines{"step D", "D done", "P quest completed", "complete P", "removed P"}));
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Q"}));
}

TEST_F(QuestManagerTest, StartingAQuestPastItsEndRemovesItWithinTheStart) {
    struct Case {
        const char* quest;
        bool main;
        Lines heard;
    };
    const Case cases[] = {
        {"AllDone",
         true,
         {"AllDone quest start", "AllDone quest completed", "complete AllDone", "complete main AllDone",
          "removed AllDone", "added AllDone"}},
        {"AllDone",
         false,
         {"AllDone quest start", "AllDone quest completed", "complete AllDone", "removed AllDone", "added AllDone"}},
        {"Empty", true, {"Empty quest start", "removed Empty", "added Empty"}},  // no completion relays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        manager->AddQuest(Quest(c.quest), c.main);
        EXPECT_EQ(recorder.Take(), c.heard);
        EXPECT_FALSE(manager->CheckQuestStillExist(Quest(c.quest)));
    }
}

TEST_F(QuestManagerTest, StepsDoneOutOfOrderMoveTheCursorPastTheLastDoneStep) {
    // Without requirements, doing the last step completes the quest at once.
    manager->AddQuest(Quest("Free"), false);
    recorder.Take();
    Step("C")->Done();
    EXPECT_EQ(recorder.Take(), (Lines{"C done", "Free quest completed", "complete Free", "removed Free"}));

    // A step done while no active quest holds it raises nothing; a quest that keeps it resumes after it.
    Step("K")->Done();
    EXPECT_TRUE(Step("K")->IsDone());
    EXPECT_EQ(recorder.Take(), Lines{});
    manager->AddQuest(Quest("Resume"), false);
    EXPECT_EQ(recorder.Take(), (Lines{"D reset", "Resume quest start", "D start", "added Resume"}));
    EXPECT_EQ(Quest("Resume")->CurrentStepIndex(), 1);
}

TEST_F(QuestManagerTest, AddingAnActiveQuestAgainChangesNothingAndForceRemoveRaisesOnlyTheRemoval) {
    manager->AddQuest(Quest("P"), true);
    manager->AddQuest(Quest("P"), false);  // stays a main quest
    manager->AddQuestsRange({Quest("P"), Quest("Q")}, false);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"P", "Q"}));
    recorder.Take();

    manager->ForceRemoveQuest(Quest("Q"));
    manager->ForceRemoveQuest(Quest("Q"));  // no longer active: nothing
    EXPECT_EQ(recorder.Take(), (Lines{"removed Q"}));

    Step("A")->Done();
    Step("D")->Done();
    const Lines heard = recorder.Take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "complete main P"), heard.end());
}

TEST_F(QuestManagerTest, ListenersAddingQuestsInsideThePassesDoNotBreakThem) {
    // Inside the completion of P a listener adds three quests: AllDone completes at once, Free
    // starts, and Resume too. Q, after P in the list, must still hear the step.
    manager->AddQuest(Quest("P"), false);
    manager->AddQuest(Quest("Q"), false);
    Step("A")->Done();
    Quest("P")->onQuestCompleted.Add(this, [this] {
        manager->AddQuestsRange({Quest("AllDone"), Quest("Free"), Quest("Resume")}, false);
    });
    // And whoever hears a removal adds AllDone again, which completes inside the removal pass.
    manager->onRemoveCompletedQuest.Add(this, [this](QuestConfig* q) {
        if (q->name == "P") manager->AddQuest(Quest("AllDone"), false);
    });
    recorder.Take();

    Step("D")->Done();
    const Lines heard = recorder.Take();
    // clang-format off
    const Lines expected = {
        "step D", "D done", "P quest completed",
        // Removals wait for the end of the pass, so AllDone is still listed when it is added.
        "AllDone quest start", "AllDone quest completed", "complete AllDone", "added AllDone",
        "A reset", "B reset", "C reset", "Free quest start", "A start", "added Free",
        "D reset", "Resume quest start", "K start", "added Resume",
        "complete P",
        // Q holds no D. Then the removal pass, in the order the quests completed.
        "removed AllDone", "removed P",
        "AllDone quest start", "AllDone quest completed", "complete AllDone", "added AllDone", "removed AllDone"};
    // clang-format on
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Q", "Free", "Resume"}));
}

TEST_F(QuestManagerTest, AQuestMadeInCodeWithARingOfRequiredStepsStartsNothingInsteadOfTurningForEver) {
    auto* ring =
        static_cast<QuestConfig*>(world->Runtime().GetContent().AddAsset("ring", std::make_unique<QuestConfig>()));
    ring->name = "ring";
    ring->steps = {{Step("A"), true, {Step("B")}}, {Step("B"), true, {Step("A")}}};
    LogCapture log;
    manager->AddQuest(ring, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Quest ring: its required steps require each other"));
    EXPECT_EQ(recorder.Take(), (Lines{"A reset", "B reset", "added ring"}));
    EXPECT_TRUE(manager->CheckQuestStillExist(ring));
}

TEST_F(QuestManagerTest, ASecondManagerDestroysItselfAndStepsWithoutAManagerOnlyChangeState) {
    Ref<QuestManager> second = CreateObject("Another")->AddComponent<QuestManager>();
    world->Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(QuestManager::Instance(), manager);
    EXPECT_TRUE(IsKeptAcrossScenes(&manager->Object()));

    DestroyImmediate(&manager->Object());
    EXPECT_EQ(QuestManager::Instance(), nullptr);
    Step("A")->Done();
    Step("A")->ResetStep();
    EXPECT_EQ(recorder.Take(), (Lines{"A reset"}));
}

}  // namespace
