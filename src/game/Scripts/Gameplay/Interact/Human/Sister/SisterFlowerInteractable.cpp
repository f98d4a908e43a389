/*
 * Compares the harvested plant the player carries with the kind the sister wants. A match goes to
 * the flower controller, which takes over from there; a mismatch shows a short notice naming the
 * wanted plant.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFlowerInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Sister/SisterWantingFlowerController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"

// Null for missing data, empty hands or an item of another type.
PlantHatchProduct* SisterFlowerInteractable::CarriedProduct(InteractData* interactData) {
    return interactData ? dynamic_cast<PlantHatchProduct*>(interactData->CarryingItem()) : nullptr;
}

// Accepts a product of any kind on purpose of the reply: the kind is compared in Interact, so a
// wrong plant gets the notice instead of no response.
bool SisterFlowerInteractable::CanInteract(InteractData* interactData) { return CarriedProduct(interactData) != nullptr; }

std::string SisterFlowerInteractable::NoticeText(const std::string& plantName) const {
    return GameHelper::FillPlaceholder(notiLs.Get(), plantName);
}

void SisterFlowerInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    PlantHatchProduct* product = CarriedProduct(interactData);
    SisterWantingFlowerController* controller = flowerController.Get();
    // Checked again here, so Interact does not rely on CanInteract having been called.
    if (!product || !controller) return;
    if (product->plantType == controller->WantingPlant) {
        controller->GetFlower(product, interactData);
    } else {
        // The notice names the wanted plant by its enum name, not the carried one, and is given 2
        // seconds.
        PopupNotification::Show(NoticeText(engine::EnumName(controller->WantingPlant)), kNoticeSeconds);
    }
}

void SisterFlowerInteractable::Describe(engine::Fields<SisterFlowerInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("flowerController", &SisterFlowerInteractable::flowerController)("notiLs", &SisterFlowerInteractable::notiLs);
}

ENGINE_REGISTER(SisterFlowerInteractable);
