#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

class LevelConfig;
class QuestConfig;
class QuestStepConfig;
namespace engine {
class Component;
class SceneObject;
struct MethodInfo;
}  // namespace engine

// One way a quest step can be completed from the loaded scenes.
struct StepCompleter {
    engine::Ref<engine::SceneObject> object;
    std::string objectName;
    // The calls from the first event to the step: "PickItemListener.onPicked -> QuestItem.TryDone
    // -> QuestItem.onInteract -> Done", or "HouseManager (in its code)".
    std::string route;
    // What the first component waits on, when it names an item: "carrying milk_bottle".
    std::string item;

    // "Sink: QuestItem.onInteract -> Done, carrying milk_bottle".
    std::string Text() const;
};

// One quest step of a level with what can complete it.
struct LevelStepWiring {
    const LevelConfig* level = nullptr;
    const QuestConfig* quest = nullptr;
    const QuestStepConfig* step = nullptr;
    std::vector<StepCompleter> completers;

    // "level1 / make_milk / wash_milk_bottle".
    std::string Name() const;
};

// The road from an item to a step and its quest's reward, two hops of which live only in content:
// the scene events that call a step's Done. A scene event completes a step when one of its calls
// is the step's Done, or calls a method that raises another event of its target that completes it
// (a pick listener's onPicked calls the spot's TryDone, which raises the spot's onInteract, which
// calls Done); a component that finishes a step in its own code says so (IQuestStepCompleter).
// Made from the objects of the loaded scenes, active or not, as they are at that moment.
class QuestStepWiring {
public:
    QuestStepWiring();

    // The first event of every road to the step, in scene order; empty when nothing completes it.
    std::vector<StepCompleter> CompletersOf(const QuestStepConfig* step) const;
    // Every step of every quest of the levels, in order.
    std::vector<LevelStepWiring> StepsOf(const std::vector<LevelConfig*>& levels) const;
    // "level1 / tidy / throw_away_trash: nothing completes it" for each step without a completer.
    static std::vector<std::string> Uncompletable(const std::vector<LevelStepWiring>& steps);

private:
    // One content call of a scene event of a component.
    struct Hop {
        const engine::Component* from = nullptr;
        std::string event;
        const engine::Object* target = nullptr;
        const engine::MethodInfo* method = nullptr;
    };
    struct InCode {
        const engine::Component* component = nullptr;
        std::vector<const QuestStepConfig*> steps;
    };
    void Scan(const engine::SceneObject& obj);

    std::vector<Hop> hops_;
    std::vector<InCode> inCode_;
};
