#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/PlantType.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// A ripe product on a plant, taken by hand. For now taking it only tells whose bed it grew in:
// one of the neighbours' beds angers them (the hub's onHarvestNeighborPlant); the product, its
// sale and the plant's growth come with the garden.
class BasicHatchable : public QLMonoBehaviour, public IInteractable {
public:
    PlantType plantType = PlantType::None;
    engine::Ref<engine::Outline> highlight;

    engine::SceneObject* Context() override { return &Object(); }
    // With empty hands.
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    // Whether the nearest bed among its parents is the neighbours'.
    bool IsNeighbourPlant() const;

    static void Describe(engine::Fields<BasicHatchable>& f);
};
