#pragma once
#include "Scripts/Gameplay/Interact/Human/FamilyInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"

// The base of the sister's activities: binds them to her; the shape of a start, an arrival, a
// set-up and an end is the family's (FamilyInteractController).
class SisterInteractController : public FamilyInteractController<Sister> {
public:
    // The owner as the sister; null when the owner is someone else.
    engine::Ref<Sister> sister;

    void Init() override;

    static void Describe(engine::Fields<SisterInteractController>& f);

protected:
    Sister* Member() const override { return sister.Get(); }
    // A quest's start: her current activity cancelled; when she or the point is seen and she does
    // not already do this action, she walks there; otherwise she is set up there at once.
    void StartForQuest();
};
