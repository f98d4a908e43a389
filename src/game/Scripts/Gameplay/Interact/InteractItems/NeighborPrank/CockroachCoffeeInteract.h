#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

class QuestStepConfig;

// The neighbour's coffee cup: the player drops a cockroach into it. A quest may ask for this
// prank (its put and watch steps); while the quest holds the put step the prank stays free.
class CockroachCoffeeInteract : public BaseNeighborPrankInteractable {
public:
    static constexpr float kDropTime = 0.3f;

    engine::ClipTransition putAnim;
    engine::SceneObject* cockroachTemplate = nullptr;
    // Where the cockroach lands (in the cup).
    engine::Ref<engine::SceneObject> cockroachDrop;
    engine::Ref<engine::SceneObject> playerAnimTrans;
    QuestStepConfig* putCockroachStep = nullptr;
    QuestStepConfig* watchCutsceneStep = nullptr;

    Cutscene GetCutscene() const override { return Cutscene::CockroachCoffee; }
    // Decided at each use: an ad is needed once the first prank is over, unless a quest holds the
    // put step now (so the spot is free while the quest asks for it, and no longer after).
    bool IsAdsRequired() const override;
    void OnEndCutScene() override;

    static void Describe(engine::Fields<CockroachCoffeeInteract>& f);

protected:
    void Interact() override;
};
