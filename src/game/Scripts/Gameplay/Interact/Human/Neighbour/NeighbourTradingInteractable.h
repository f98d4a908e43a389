#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "engine/content/LocalizedString.h"

class NeighbourTradingController;
class PlantHatchProduct;

// The neighbour woman's trading spot: usable while the player carries a harvested plant. The
// wanted kind goes to the trade; another kind shows which plant she wants.
class NeighbourTradingInteractable : public BasicInteractable {
public:
    static constexpr float kNoticeSeconds = 2;

    engine::Ref<NeighbourTradingController> tradingController;
    // The refusal's text; "{0}" stands for the wanted plant's name.
    engine::LocalizedString notiLs;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;

    // The notice for a wanted plant.
    std::string NoticeText(const std::string& plantName) const;

    static void Describe(engine::Fields<NeighbourTradingInteractable>& f);

private:
    static PlantHatchProduct* CarriedProduct(InteractData* interactData);
};
