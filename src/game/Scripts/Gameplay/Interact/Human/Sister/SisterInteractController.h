#pragma once
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"
#include "engine/routine/Routine.h"

class SisterAnimation;

// The base of the sister's activities: binds them to her and gives them their shared shape. A
// start cancels her current activity, then sets up at once where she already does this action or
// walks her to the activity's point; arriving sets up there. Setting up switches her graph off,
// puts her at the point's main pose, runs the activity's own SetUp and records its Action.
class SisterInteractController : public NPCBaseInteractController {
public:
    // The owner as the sister; null when the owner is someone else.
    engine::Ref<Sister> sister;

    void Init() override;
    void OnStartAction() override;
    void OnReachDestination() override;
    // The base end, then her current activity cleared.
    void OnDoneAction() override;

    static void Describe(engine::Fields<SisterInteractController>& f);

protected:
    // The action this activity records on her once set up.
    virtual SisterAction Action() const = 0;
    // The activity's own part of the set-up, after she is at the main pose with her graph off.
    virtual void SetUp() = 0;
    // Cancels her current activity; every start begins with this.
    void CancelCurrentActivity();
    // Sets up at the point now, wherever she is.
    void SetUpAtPoint();
    SisterAnimation* Animation() const;
    // Her bubble moved to `at` (when given) showing `type`; her bubble hidden.
    void ShowBubble(BubbleType type, const engine::Ref<engine::SceneObject>& at);
    void HideBubble();
    // Her bubble moved to `at`, when given, shown or not as it was.
    void MoveBubble(const engine::Ref<engine::SceneObject>& at);
    static void Show(const engine::Ref<engine::SceneObject>& obj, bool shown);
    // Starts a routine that ends the activity (OnDoneAction) after `seconds`.
    engine::RoutineHandle DoneAfter(float seconds);

private:
    engine::Routine EndAfter(float seconds);
};
