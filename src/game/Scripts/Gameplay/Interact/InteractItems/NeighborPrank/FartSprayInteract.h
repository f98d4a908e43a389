#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

// The fart spray: the player sprays it over the neighbour's bench.
class FartSprayInteract : public BaseNeighborPrankInteractable {
public:
    engine::ClipTransition sprayAnim;
    engine::SceneObject* sprayTemplate = nullptr;
    engine::Ref<engine::SceneObject> playerAnimTrans;

    Cutscene GetCutscene() const override { return Cutscene::FartSpray; }

    static void Describe(engine::Fields<FartSprayInteract>& f);

protected:
    void Interact() override;
};
