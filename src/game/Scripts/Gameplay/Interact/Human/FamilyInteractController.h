#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/NpcBubbleController.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/routine/Routine.h"

// The shared shape of a family member's activities (TNpc, an ActingNPC: the father, the sister).
// A start cancels the member's current activity, then sets up at once where the member already
// does this action or walks there; arriving sets up there. Setting up switches the graph off,
// puts the member at the point's main pose, runs the activity's own SetUp and records its Action.
template <class TNpc>
class FamilyInteractController : public NPCBaseInteractController {
public:
    using ActionType = typename TNpc::ActionType;

    void OnStartAction() override {
        CancelCurrentActivity();
        TNpc* member = Member();
        if (!member) return;
        OnStarting();
        // Current again when the member already does it, so the next activity cancels this one
        // rather than being ended by it.
        if (member->CurrentBehaviorAction() == Action()) {
            SetUpAtPoint();
        } else {
            GoToInteractPoint();
        }
    }
    void OnReachDestination() override {
        NPCBaseInteractController::OnReachDestination();
        SetUpAtPoint();
    }
    // The base end, then the member's current activity cleared.
    void OnDoneAction() override {
        NPCBaseInteractController::OnDoneAction();
        if (TNpc* member = Member()) member->ClearInteraction();
    }

    static void Describe(engine::Fields<FamilyInteractController>& f) { f.template Inherit<NPCBaseInteractController>(); }

protected:
    // The owner as this family member; null when the owner is someone else or is gone.
    virtual TNpc* Member() const = 0;
    // The action this activity records on the member once set up.
    virtual ActionType Action() const = 0;
    // The activity's own part of the set-up (pose, routine, interactable), after the member is at
    // the main pose with the graph off.
    virtual void SetUp() = 0;
    // A start, after the cancel, before it sets up or walks.
    virtual void OnStarting() {}

    // Cancels the member's current activity; every start begins with this.
    void CancelCurrentActivity() {
        TNpc* member = Member();
        if (member) member->CheckCancelCurrentAction();
        QLDebug::Log(std::string(member ? member->Object().name : "npc") + " start action: " + Object().name);
    }
    // Sets up at the point now, wherever the member is.
    void SetUpAtPoint() {
        TNpc* member = Member();
        if (!member) return;
        member->DisableGraphBehavior();
        // Set up mid-walk (a quest puts the member in place at once), the walk stops.
        member->ForceStopMovingAnim();
        if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
        SetUp();
        member->SetInteractAction(Action());
    }
    auto* Animation() const {
        TNpc* member = Member();
        return member ? member->Animation.Get() : nullptr;
    }
    // The member's bubble moved to `at` (when given) showing `type`; the bubble hidden.
    void ShowBubble(BubbleType type, const engine::Ref<engine::SceneObject>& at) {
        MoveBubble(at);
        if (NpcBubbleController* bubble = Bubble()) bubble->ShowBubble(type);
    }
    void HideBubble() {
        if (NpcBubbleController* bubble = Bubble()) bubble->HideBubble();
    }
    // The bubble moved to `at`, when given, shown or not as it was.
    void MoveBubble(const engine::Ref<engine::SceneObject>& at) {
        NpcBubbleController* bubble = Bubble();
        engine::SceneObject* point = at.Get();
        if (bubble && point) bubble->GetTransform().SetPosition(point->GetTransform().Position());
    }
    static void Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
        if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
    }
    // Starts a routine that ends the activity (OnDoneAction) after `seconds`.
    engine::RoutineHandle DoneAfter(float seconds) { return engine::StartRoutine(this, EndAfter(seconds)); }

private:
    NpcBubbleController* Bubble() const {
        TNpc* member = Member();
        return member ? member->BubbleController.Get() : nullptr;
    }
    engine::Routine EndAfter(float seconds) {
        co_await Yielders::Get(seconds);
        OnDoneAction();
    }
};
