#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "engine/content/Fields.h"

// A character whose activities record an action of its own kind (the father's, the sister's, a
// neighbour's): the action it performs, the controller that owns it, and the activities its graph
// may choose from.
template <class TAction>
class ActingNPC : public BaseNPC {
public:
    using ActionType = TAction;

    // The controller of each action, for SetInteractAction.
    SerializedDictionary<TAction, engine::Ref<NPCBaseInteractController>> interactActionControllers;
    // What ChooseActivity picks from.
    SerializedDictionary<TAction, engine::Ref<NPCBaseInteractController>> randomActivities;

    // The action it is performing; None when idle.
    TAction CurrentBehaviorAction() const { return _currentBehaviorAction; }

    // Records the action; its controller becomes current when there is one, otherwise the
    // current controller stays.
    void SetInteractAction(TAction action) {
        _currentBehaviorAction = action;
        if (const engine::Ref<NPCBaseInteractController>* controller = interactActionControllers.Find(action)) {
            _currentActionController = controller->Get();
        }
    }
    // No controller, action None.
    void ClearInteraction() {
        _currentActionController = nullptr;
        _currentBehaviorAction = TAction::None;
    }

    // Switches the graph off and starts one of its random activities.
    void ChooseActivity() override {
        BaseNPC::ChooseActivity();
        StartRandomActivity(randomActivities);
    }

    void OnCreate() override {
        BaseNPC::OnCreate();
        // Their values may name components made after this one, filled in only once all are made.
        interactActionControllers.OnAfterDeserialize();
        randomActivities.OnAfterDeserialize();
    }

    static void Describe(engine::Fields<ActingNPC>& f) {
        f.template Inherit<BaseNPC>();
        f("interactActionControllers", &ActingNPC::interactActionControllers)("randomActivities", &ActingNPC::randomActivities);
    }

protected:
    TAction _currentBehaviorAction = TAction::None;
};
