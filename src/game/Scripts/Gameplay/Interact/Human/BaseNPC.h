#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Gameplay/Interact/Human/NpcBubbleController.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Utils/QLNavMeshAgent.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/anim/Animator.h"
#include "engine/core/Connection.h"
#include "engine/core/Random.h"
#include "engine/graph/GraphAgent.h"

class CharacterAnimationBase;
class CharacterSkinController;
class NPCBaseInteractController;
class NpcActionPoint;
class WanderingPoints;

// A walking character other than the player and the baby. Between activities its behaviour
// graph wanders it between wandering points and now and then asks it to choose an activity; an
// activity switches the graph off while it owns the character and restarts it when it ends.
class BaseNPC : public QLMonoBehaviour, public IThermalCheckable {
public:
    engine::Ref<engine::Animator> animator;
    // The character's clothes; may be absent.
    engine::Ref<CharacterSkinController> skinController;
    // Chance in percent that the graph goes on wandering at a decision.
    int wanderingRate = 70;
    // The character's own interactable, shown whenever no activity shows its own; may be absent.
    engine::Ref<BasicInteractable> DefaultInteractable;
    engine::Ref<QLNavMeshAgent> QLAgent;
    engine::Ref<NpcBubbleController> BubbleController;
    engine::Ref<engine::GraphAgent> behaviorAgent;

    ThermalStatus GetThermalStatus() override { return ThermalStatus::NormalHuman; }
    virtual CharacterAnimationBase* NpcAnimation() = 0;
    // The character's set-up, once, right after it is spawned: its skin.
    virtual void Init();
    // Whether to wander on: true with a chance of wanderingRate percent.
    virtual bool SetWanderingBehavior();
    // Switches the graph off; the characters then start one of their activities.
    virtual void ChooseActivity();
    // Called before the character idles; the characters pick an idle pose.
    virtual void PrepareWandering() {}

    // Agent and graph off; a pending arrival is forgotten.
    void DisableGraphBehavior();
    // Agent and graph on; the graph starts again at its root on the next frame.
    void EnableGraphBehavior();
    // Ends the action pose at once and stops the walking animation.
    void ForceStopMovingAnim();
    // The controller of the current action; null when idle.
    NPCBaseInteractController* CurrentActionController() const { return _currentActionController.Get(); }
    // Cancels the current controller and forgets it; the action value stays.
    void CheckCancelCurrentAction();
    // An activity holds it at the point's exact pose, which may be off the floor (a seat, a bed).
    void HoldAt(NpcActionPoint* point);
    // Back on its feet at the point that held it, before its agent walks it again: an agent
    // switched on up there would take the nearest mesh, a bed's top as readily as the floor.
    void StepOffPose();

    // One of a character's moments in the log ("WHO: WHAT at T s", T the game time), so a played run
    // can be read back.
    static void LogMoment(const std::string& who, const std::string& what);
    // The wandering rule for a roll in [0, 100]: on when the roll reaches 100 - wanderingRate.
    static bool KeepsWandering(float roll, int wanderingRate);
    // The graph variable of the character's wandering points.
    static constexpr const char* kWanderingPointsVariable = "Wandering Points";

    void OnCreate() override;
    // Walks while its agent steps out of the player's way.
    void OnUpdate() override;
    static void Describe(engine::Fields<BaseNPC>& f);

protected:
    // Writes the set into the graph's "Wandering Points".
    void SetWanderingPoints(WanderingPoints* points);
    // One of the activities whose controller may be chosen at random, uniformly, in the
    // dictionary's order; null when none may.
    template <class Action>
    static NPCBaseInteractController* PickRandomActivity(
        const SerializedDictionary<Action, engine::Ref<NPCBaseInteractController>>& activities);
    // Starts a randomly picked activity; with none to start, the graph comes back on so the
    // character wanders to its next decision instead of standing still for ever.
    template <class Action>
    void StartRandomActivity(const SerializedDictionary<Action, engine::Ref<NPCBaseInteractController>>& activities);

    engine::Ref<NPCBaseInteractController> _currentActionController;

private:
    void HandleStartMove();
    void HandleStopMove();
    void SetMovingAnim(bool moving);
    static bool CanRandomize(NPCBaseInteractController* controller);
    static void StartActivity(NPCBaseInteractController* controller);

    bool _doneFirstMove = false;
    bool _steppingAside = false;
    engine::Ref<NpcActionPoint> _heldAt;
    engine::Connection _startMoveConnection;
    engine::Connection _stopMoveConnection;
};

template <class Action>
NPCBaseInteractController* BaseNPC::PickRandomActivity(
    const SerializedDictionary<Action, engine::Ref<NPCBaseInteractController>>& activities) {
    std::vector<NPCBaseInteractController*> choices;
    for (const auto& [action, controller] : activities) {
        if (CanRandomize(controller.Get())) choices.push_back(controller.Get());
    }
    if (choices.empty()) return nullptr;
    return choices[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(choices.size())))];
}

template <class Action>
void BaseNPC::StartRandomActivity(
    const SerializedDictionary<Action, engine::Ref<NPCBaseInteractController>>& activities) {
    if (NPCBaseInteractController* chosen = PickRandomActivity(activities)) {
        StartActivity(chosen);
    } else {
        EnableGraphBehavior();
    }
}
