#pragma once
#include "Scripts/Gameplay/Interact/Human/FamilyInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"

// The base of the father's activities: binds them to him; the shape of a start, an arrival, a
// set-up and an end is the family's (FamilyInteractController).
class FatherInteractController : public FamilyInteractController<Father> {
public:
    // The owner as the father; null when the owner is someone else.
    engine::Ref<Father> father;

    void Init() override;

    static void Describe(engine::Fields<FatherInteractController>& f);

protected:
    Father* Member() const override { return father.Get(); }
    // His moments are logged so a played run can be read back.
    void OnStarting() override;
};
