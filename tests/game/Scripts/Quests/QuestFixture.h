#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/platform/Localization.h"
#include "support/TestWorld.h"

namespace quest_test {

using Lines = std::vector<std::string>;

// Writes every quest, step and manager relay it hears as one line, in the order raised.
class RelayRecorder {
public:
    void Watch(QuestStepConfig* s) {
        s->onStepStart.Add(this, [this, s] { lines_.push_back(s->name + " start"); });
        s->onStepDone.Add(this, [this, s] { lines_.push_back(s->name + " done"); });
        s->onStepReset.Add(this, [this, s] { lines_.push_back(s->name + " reset"); });
    }
    void Watch(QuestConfig* q) {
        q->onQuestStart.Add(this, [this, q] { lines_.push_back(q->name + " quest start"); });
        q->onQuestCompleted.Add(this, [this, q] { lines_.push_back(q->name + " quest completed"); });
    }
    void Watch(QuestManager* m) {
        m->onAddNewQuest.Add(this, [this](QuestConfig* q) { lines_.push_back("added " + q->name); });
        m->onRemoveCompletedQuest.Add(this, [this](QuestConfig* q) { lines_.push_back("removed " + q->name); });
        m->onCompleteQuest.Add(this, [this](QuestConfig* q) { lines_.push_back("complete " + q->name); });
        m->onCompleteMainQuest.Add(this, [this](QuestConfig* q) { lines_.push_back("complete main " + q->name); });
        m->onCompleteStep.Add(this, [this](QuestStepConfig* s) { lines_.push_back("step " + s->name); });
        m->onUpdateFocusQuest.Add(this,
                                  [this](QuestConfig* q) { lines_.push_back("focus " + (q ? q->name : "none")); });
    }
    void Note(std::string line) { lines_.push_back(std::move(line)); }
    // The lines heard since the last call.
    Lines Take() { return std::exchange(lines_, {}); }

private:
    Lines lines_;
};

// Steps A to D; X and Y authored done and kept done at a start; K kept done at a start.
// Q: A, B, C (C requires A). P: A, D. Free: A, B, C. AllDone: X, Y. Empty: nothing. Resume: K, D.
inline const char* kQuests = R"({"assets": {
    "A": {"type": "QuestStepConfig", "StepDescriptionLs": "step.a"},
    "B": {"type": "QuestStepConfig"},
    "C": {"type": "QuestStepConfig"},
    "D": {"type": "QuestStepConfig"},
    "K": {"type": "QuestStepConfig", "NeedResetOnStartQuest": false},
    "X": {"type": "QuestStepConfig", "NeedResetOnStartQuest": false, "IsDone": true},
    "Y": {"type": "QuestStepConfig", "NeedResetOnStartQuest": false, "IsDone": true},
    "Q": {"type": "QuestConfig", "QuestNameLs": "quest.q", "steps": [
        {"stepConfig": {"$asset": "#A"}},
        {"stepConfig": {"$asset": "#B"}, "isShowing": false},
        {"stepConfig": {"$asset": "#C"}, "requiredSteps": [{"$asset": "#A"}]}]},
    "P": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#D"}}]},
    "Free": {"type": "QuestConfig", "steps": [
        {"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#B"}}, {"stepConfig": {"$asset": "#C"}}]},
    "AllDone": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#X"}}, {"stepConfig": {"$asset": "#Y"}}]},
    "Empty": {"type": "QuestConfig"},
    "Resume": {"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "#K"}}, {"stepConfig": {"$asset": "#D"}}]}
}})";

// A headless world with the quest bundle above as content, a quest manager and a recorder that
// hears every relay of the bundle.
class QuestFixture : public ::testing::Test {
protected:
    QuestFixture() {
        dir.Write("quests.json", kQuests);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
        world->Scene();
        engine::Localization::Current().AddTable("en", {{"quest.q", "Tidy up"}, {"step.a", "Pick up the car"}});
        manager = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        recorder.Watch(manager);
        for (const char* s : {"A", "B", "C", "D", "K", "X", "Y"}) recorder.Watch(Step(s));
        for (const char* q : {"Q", "P", "Free", "AllDone", "Empty", "Resume"}) recorder.Watch(Quest(q));
    }

    QuestStepConfig* Step(const std::string& name) {
        return world->Runtime().GetContent().Load<QuestStepConfig>("quests.json#" + name);
    }
    QuestConfig* Quest(const std::string& name) {
        return world->Runtime().GetContent().Load<QuestConfig>("quests.json#" + name);
    }
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> out;
        for (const QuestConfig* q : manager->ActiveQuests()) out.push_back(q->name);
        return out;
    }

    RelayRecorder recorder;  // outlives the world, whose assets hold its listeners
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
    QuestManager* manager = nullptr;
};

}  // namespace quest_test
