#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

// A prank that leaves something on the ground (a mouse trap, a banana peel): the placeholder
// marks the spot while it can be used; the player sets the thing down there with the set-up clip,
// and it stays until the cut-scene starts, which plays the neighbour stepping on it.
class BasePlacePrankInteractable : public BaseNeighborPrankInteractable {
public:
    // The set-up clip puts the thing down at this fraction of its length.
    static constexpr float kPlaceAt = 0.6f;

    engine::ClipTransition setupAnim;
    engine::Ref<engine::SceneObject> playerAnimTrans;

    void SetCanInteract(bool canInteract) override;
    void OnStartCutScene() override;
    // What was put down and stays until the cut-scene starts, or null.
    engine::SceneObject* Placed() const { return _placed.Get(); }

    static void Describe(engine::Fields<BasePlacePrankInteractable>& f);

protected:
    virtual engine::SceneObject* Placeholder() const = 0;
    virtual engine::SceneObject* PropTemplate() const = 0;
    void Interact() override;

private:
    engine::Ref<engine::SceneObject> _placed;
};
