#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

// The base of the father's activities: binds them to him and gives them his part of the
// activity's start and end.
class FatherInteractController : public NPCBaseInteractController {
public:
    // The owner as the father; null when the owner is someone else.
    engine::Ref<Father> father;

    void Init() override;
    // Cancels his current activity; every father activity starts with this.
    void OnStartAction() override;
    // The base end, then his current activity cleared.
    void OnDoneAction() override;

    static void Describe(engine::Fields<FatherInteractController>& f);
};
