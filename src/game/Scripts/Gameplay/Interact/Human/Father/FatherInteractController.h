#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

// The base of the father's activities: binds them to him and gives them their shared shape. A
// start cancels his current activity, then sets up at once where he already does this action or
// walks him to the activity's point; arriving sets up there. Setting up switches his graph off,
// puts him at the point's main pose, runs the activity's own SetUp and records its Action.
class FatherInteractController : public NPCBaseInteractController {
public:
    // The owner as the father; null when the owner is someone else.
    engine::Ref<Father> father;

    void Init() override;
    void OnStartAction() override;
    void OnReachDestination() override;
    // The base end, then his current activity cleared.
    void OnDoneAction() override;

    static void Describe(engine::Fields<FatherInteractController>& f);

protected:
    // The action this activity records on the father once set up.
    virtual FatherAction Action() const = 0;
    // The activity's own part of the set-up (pose, routine, interactable), after the father is at
    // the main pose with his graph off.
    virtual void SetUp() = 0;
    // Cancels his current activity; every start begins with this.
    void CancelCurrentActivity();
    // Sets up at the point now, wherever he is.
    void SetUpAtPoint();
};
