#pragma once
#include <vector>

class QuestStepConfig;

// A component that finishes quest steps in its own code rather than through a scene event names
// them, so the quest wiring (QuestStepWiring) and the inspector see it.
class IQuestStepCompleter {
public:
    virtual ~IQuestStepCompleter() = default;
    virtual std::vector<const QuestStepConfig*> StepsItCompletes() const = 0;
};
