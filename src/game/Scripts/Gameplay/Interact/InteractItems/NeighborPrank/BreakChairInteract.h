#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

// The neighbour's garden chair: the player saws through a leg with a hand saw.
class BreakChairInteract : public BaseNeighborPrankInteractable {
public:
    engine::ClipTransition sawAnim;
    engine::SceneObject* sawTemplate = nullptr;
    engine::Ref<engine::SceneObject> playerAnimTrans;

    Cutscene GetCutscene() const override { return Cutscene::BrokenChair; }

    static void Describe(engine::Fields<BreakChairInteract>& f);

protected:
    void Interact() override;
};
