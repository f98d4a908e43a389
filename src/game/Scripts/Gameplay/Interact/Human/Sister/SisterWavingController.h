#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/content/SceneEvent.h"

// The sister's goodbye, driven by a quest's scene events: to her waving point with her backpack,
// the wave, then she leaves the level.
class SisterWavingController : public SisterInteractController {
public:
    engine::Ref<engine::SceneObject> backPack;
    engine::SceneEvent<> onStartWave;

    std::string InteractName() const override { return "SisterWaving"; }
    NpcActionPoint* InteractPoint() override;
    void Init() override;

    // At the waving point with her backpack, graph off.
    void GetToInteractPoint();
    void ResponseWaving();
    // She leaves: her activity cancelled, out of the level's characters, then destroyed.
    void OnQuestDone();

    static void Describe(engine::Fields<SisterWavingController>& f);

protected:
    SisterAction Action() const override { return SisterAction::None; }
    void SetUp() override {}
};
