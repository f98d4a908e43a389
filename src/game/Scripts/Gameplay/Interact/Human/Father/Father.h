#pragma once
#include <string>

#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherAction.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

class FatherAnimation;
class FatherEatingController;
class FatherInteractController;
class FatherWatchTVController;

// The father: wanders the house between his activities and idles in one of his idle poses;
// when his graph asks, he starts one of his random activities.
class Father : public BaseNPC {
public:
    engine::Ref<FatherAnimation> Animation;
    // His eating activity, which the eating table asks when it serves a special dish, and his
    // clothes change; set in the scene once those activities exist.
    engine::Ref<FatherEatingController> EatingController;
    engine::Ref<FatherWatchTVController> WatchTVController;
    engine::Ref<FatherInteractController> ChangeController;
    // The controller of each action, for SetInteractAction.
    SerializedDictionary<FatherAction, engine::Ref<NPCBaseInteractController>> interactActionControllers;
    // What ChooseActivity picks from.
    SerializedDictionary<FatherAction, engine::Ref<NPCBaseInteractController>> randomActivities;

    // The action he is performing; None when idle.
    FatherAction CurrentBehaviorAction() const { return _currentBehaviorAction; }
    // The controller of the current action; null when idle.
    NPCBaseInteractController* CurrentActionController() const { return _currentActionController.Get(); }

    CharacterAnimationBase* NpcAnimation() override;
    // The base set-up, then his wandering points into his graph.
    void Init() override;
    void ChooseActivity() override;
    void PrepareWandering() override;

    // Records the action; its controller becomes current when there is one, otherwise the
    // current controller stays.
    void SetInteractAction(FatherAction action);
    // Cancels the current controller and forgets it; the action value stays.
    void CheckCancelCurrentAction();
    // No controller, action None.
    void ClearInteraction();

    void OnCreate() override;
    static void Describe(engine::Fields<Father>& f);

    // One of his moments in the log ("father: WHAT at T s", T the game time), so a played run can
    // be read back.
    static void LogMoment(const std::string& what);

private:
    FatherAction _currentBehaviorAction = FatherAction::None;
    engine::Ref<NPCBaseInteractController> _currentActionController;
};
