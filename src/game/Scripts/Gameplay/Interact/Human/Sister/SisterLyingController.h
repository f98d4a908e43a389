#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"

// The sister lies on her bed with her eyes open, until another activity takes her up.
class SisterLyingController : public SisterInteractController {
public:
    std::string InteractName() const override { return "SisterLying"; }
    NpcActionPoint* InteractPoint() override;

    static void Describe(engine::Fields<SisterLyingController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Lying; }
    void SetUp() override;
};
