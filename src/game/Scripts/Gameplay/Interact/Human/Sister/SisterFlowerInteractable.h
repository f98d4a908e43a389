#pragma once
#include "Scripts/Gameplay/Interact/BasicInteractable.h"
#include "engine/content/LocalizedString.h"

class SisterWantingFlowerController;
class PlantHatchProduct;

// Where the sister takes a flower: usable while the player carries a harvested plant. The wanted
// kind ends her wish; another kind shows which plant she wants.
class SisterFlowerInteractable : public BasicInteractable {
public:
    static constexpr float kNoticeSeconds = 2;

    engine::Ref<SisterWantingFlowerController> flowerController;
    // The refusal's text; "{0}" stands for the wanted plant's name.
    engine::LocalizedString notiLs;

    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    // The refusal for the wanted plant.
    std::string NoticeText(const std::string& plantName) const;

    static void Describe(engine::Fields<SisterFlowerInteractable>& f);

private:
    static PlantHatchProduct* CarriedProduct(InteractData* interactData);
};
