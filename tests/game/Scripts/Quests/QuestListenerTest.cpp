#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "Scripts/Quests/OneTimeStartQuestStepEventListener.h"
#include "engine/content/Fields.h"
#include "engine/runtime/SceneManager.h"

using namespace engine;
using quest_test::Lines;

// Writes down what the scene's quest listeners call on it.
class QuestProbe : public Component {
public:
    Lines heard;
    void Hear(std::string what) { heard.push_back(std::move(what)); }
    static void Describe(Fields<QuestProbe>& f) { f.Method("Hear", &QuestProbe::Hear); }
};
ENGINE_REGISTER(QuestProbe);

// Adds its quest when a scene event asks, as scene content may do in any relay.
class QuestAdder : public Component {
public:
    QuestConfig* quest = nullptr;
    void Add() { QuestManager::Instance()->AddQuest(quest, false); }
    static void Describe(Fields<QuestAdder>& f) { f("quest", &QuestAdder::quest).Method("Add", &QuestAdder::Add); }
};
ENGINE_REGISTER(QuestAdder);

namespace {

// Every listener kind on one scene: a step listener and a one-time listener on A, and a quest
// listener on P whose completion adds AllDone.
const char* kScene = R"({"objects": [
    {"id": "probe", "name": "probe", "components": [
        {"type": "QuestProbe"}, {"type": "QuestAdder", "quest": {"$asset": "quests.json#AllDone"}}]},
    {"name": "step", "components": [{"type": "QuestStepEventListener", "questStep": {"$asset": "quests.json#A"},
        "onStepStart": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "A start"}],
        "onStepDone": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "A done"}],
        "onStepReset": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "A reset"}]}]},
    {"name": "once", "components": [{"type": "OneTimeStartQuestStepEventListener",
        "questStep": {"$asset": "quests.json#A"},
        "onStepStart": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "once start"}],
        "onStepDone": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "once done"}],
        "onStepReset": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "once reset"}]}]},
    {"name": "quest", "components": [{"type": "QuestEventListener", "quest": {"$asset": "quests.json#P"},
        "onQuestStart": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "P start"}],
        "onQuestCompleted": [{"target": {"$ref": "probe"}, "method": "Hear", "arg": "P completed"},
                             {"target": {"$ref": "probe"}, "method": "Add"}]}]}
]})";

class QuestListenerTest : public quest_test::QuestFixture {
protected:
    QuestListenerTest() {
        dir.Write("scene.json", kScene);
        world->Runtime().Scenes().LoadScene("scene.json");  // the manager is kept across the load
        probe = FindObject("probe")->GetComponent<QuestProbe>();
    }
    Lines Heard() { return std::exchange(probe->heard, {}); }

    QuestProbe* probe = nullptr;
};

TEST_F(QuestListenerTest, OneTimeListenerSkipsAStartAfterTheStepWasDoneAndReset) {
    QuestConfig* q = Quest("Q");
    manager->AddQuest(q, false);  // a reset before any done does not count
    EXPECT_EQ(Heard(), (Lines{"A reset", "once reset", "A start", "once start"}));
    Step("A")->Done();
    EXPECT_EQ(Heard(), (Lines{"A done", "once done"}));
    Step("A")->ResetStep();
    EXPECT_EQ(Heard(), (Lines{"A reset", "once reset"}));
    manager->ForceRemoveQuest(q);
    manager->AddQuest(q, false);
    EXPECT_EQ(Heard(), (Lines{"A reset", "once reset", "A start"}));

    FindObject("once")->GetComponent<OneTimeStartQuestStepEventListener>()->ClearResetFlag();
    Step("A")->StartStep();
    EXPECT_EQ(Heard(), (Lines{"A start", "once start"}));
}

TEST_F(QuestListenerTest, SharedStepRunsItsListsTwiceAndACompletionAddingAQuestKeepsThePassWhole) {
    manager->AddQuest(Quest("Q"), false);
    manager->AddQuest(Quest("P"), false);
    EXPECT_EQ(Heard(), (Lines{"A reset", "once reset", "A start", "once start", "A reset", "once reset", "P start",
                              "A start", "once start"}));

    Step("A")->Done();
    EXPECT_EQ(Heard(), (Lines{"A done", "once done", "A done", "once done"}));

    Step("D")->Done();  // P completes, and its scene listener adds AllDone, which completes at once
    EXPECT_EQ(Heard(), (Lines{"P completed"}));
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Q"}));
    const Lines relays = recorder.Take();
    EXPECT_EQ(std::count(relays.begin(), relays.end(), "removed AllDone"), 1);

    // A disabled listener misses what is raised meanwhile and does not catch up.
    SceneObject* step = FindObject("step");
    step->SetActive(false);
    Step("A")->ResetStep();
    step->SetActive(true);
    EXPECT_EQ(Heard(), (Lines{"once reset"}));
}

}  // namespace
