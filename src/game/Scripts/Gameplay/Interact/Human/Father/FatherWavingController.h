#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"

// The father waving the mother goodbye, step by step as a quest's scene events ask: to his spot,
// the wave, and then he leaves the level.
class FatherWavingController : public FatherInteractController {
public:
    engine::SceneEvent<> onStartWave;

    std::string InteractName() const override { return "FatherWaving"; }
    NpcActionPoint* InteractPoint() override;
    // Only cancels what he does.
    void OnStartAction() override { CancelCurrentActivity(); }

    // At his spot, standing, his graph off.
    void GetToInteractPoint();
    // The wave.
    void ResponseWaving();
    // He leaves the level: his activity cancelled, then his character destroyed.
    void OnQuestDone();

    static void Describe(engine::Fields<FatherWavingController>& f);

protected:
    FatherAction Action() const override { return FatherAction::None; }
    void SetUp() override {}
};
