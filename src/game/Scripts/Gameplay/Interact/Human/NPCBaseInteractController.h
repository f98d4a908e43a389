#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"

class BaseNPC;

// One activity of a character (eating, sleeping, a wish ...), one component per activity. An
// activity cancels the one that runs, switches the graph off, walks the character to its action
// point (or sets up where it is), runs until it is done or cancelled, and when done shows the
// character's own interactable again and restarts its graph.
class NPCBaseInteractController : public QLMonoBehaviour {
public:
    engine::Ref<BaseNPC> npc;
    // The activity's own interactable (where the player hands something over); may be absent.
    engine::Ref<BasicInteractable> interactable;

    // Whether the character may choose this activity at random.
    virtual bool CanRandomize() const { return true; }
    // Money and stars GetReward pays.
    virtual int Reward() const { return 10; }
    virtual int Star() const { return 1; }
    // The activity's name; the reason given with its reward.
    virtual std::string InteractName() const = 0;
    // Binds the typed owner; runs when the component is created.
    virtual void Init() {}
    virtual void OnStartAction() {}
    // Hides the activity's interactable; the activity that cancelled takes the character over.
    virtual void OnCancelAction();
    // The activity's place, from the house registry; null when the house has none.
    virtual NpcActionPoint* InteractPoint() = 0;
    // On arrival: the engine agent off and the character exactly at the point's main pose.
    virtual void OnReachDestination();
    // The end: interactables swapped back, the character back on its point when an arrival held
    // it at the pose, agent and graph on, graph from its root.
    virtual void OnDoneAction();

    // Ends the action pose, switches the graph off and walks to the action point.
    void GoToInteractPoint();
    // Shows or hides the activity's interactable; the owner's default one takes the other state.
    void SetActiveInteractableCollider(bool isActive);
    void HideActiveInteractableCollider() { SetActiveInteractableCollider(false); }
    // Pays Reward money and Star stars, with InteractName as the reason, through the HUD effect.
    void GetReward();
    // True when neither the character nor the point's main pose is in the main camera's view.
    bool CheckCanNotBeSeen();

    void OnCreate() override;
    static void Describe(engine::Fields<NPCBaseInteractController>& f);

protected:
    // Puts the owner at the point's main pose (the engine agent should be off).
    void PlaceAtMainPoint(NpcActionPoint& point);
};
