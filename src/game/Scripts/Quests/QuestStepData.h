#pragma once
#include <vector>

class QuestStepConfig;
namespace engine {
template <class T>
class Fields;
}

// One entry of a quest: its step, whether the quest list shows it, and the steps of the same
// quest that must be done before it may start.
struct QuestStepData {
    QuestStepConfig* stepConfig = nullptr;
    bool isShowing = true;
    std::vector<QuestStepConfig*> requiredSteps;

    static void Describe(engine::Fields<QuestStepData>& f);
};
