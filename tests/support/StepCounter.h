#pragma once
#include <map>
#include <vector>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/runtime/World.h"
#include "engine/scene/SceneObject.h"

namespace test {

// A quest holding the given steps, started, and how many times each step was heard done.
class StepCounter {
public:
    explicit StepCounter(std::vector<QuestStepConfig*> steps) {
        manager = engine::CreateObject("Quests")->AddComponent<QuestManager>();
        for (QuestStepConfig* s : steps) {
            quest.steps.push_back({.stepConfig = s});
            s->onStepDone.Add(this, [this, s] { ++done[s]; });
        }
        manager->AddQuest(&quest, false);
    }
    // The manager goes first: it holds the quest.
    ~StepCounter() {
        if (QuestManager* m = manager.Get()) engine::DestroyImmediate(&m->Object());
    }
    StepCounter(const StepCounter&) = delete;
    StepCounter& operator=(const StepCounter&) = delete;
    int Done(QuestStepConfig& s) { return done[&s]; }

    engine::Ref<QuestManager> manager;
    QuestConfig quest;
    std::map<const QuestStepConfig*, int> done;
};

}  // namespace test
