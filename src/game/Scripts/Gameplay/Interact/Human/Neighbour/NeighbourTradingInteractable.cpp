/*
 * Decides what a harvested plant brought to the trading spot does. CanInteract asks just for some
 * plant in the hands, and the kind is compared in Interact, so a wrong plant gets an answer
 * instead of an unusable spot. Nothing is taken from the player on a refusal.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"

PlantHatchProduct* NeighbourTradingInteractable::CarriedProduct(InteractData* interactData) {
    // Missing data, empty hands and an item of another class all give null, so callers need one
    // test.
    return interactData ? dynamic_cast<PlantHatchProduct*>(interactData->CarryingItem()) : nullptr;
}

bool NeighbourTradingInteractable::CanInteract(InteractData* interactData) {
    return CarriedProduct(interactData) != nullptr;
}

std::string NeighbourTradingInteractable::NoticeText(const std::string& plantName) const {
    return GameHelper::FillPlaceholder(notiLs.Get(), plantName);
}

void NeighbourTradingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    PlantHatchProduct* product = CarriedProduct(interactData);
    NeighbourTradingController* controller = tradingController.Get();
    // The base interaction has already run by now, even when there is no plant or no controller to
    // trade with.
    if (!product || !controller) return;
    if (product->plantType == controller->WantingPlant) {
        controller->GetFlower(product, interactData);
    } else {
        // The name handed to the text is the enumerator's own, so renaming a plant in code changes
        // what is passed to this notice.
        PopupNotification::Show(NoticeText(std::string(engine::EnumName(controller->WantingPlant))), kNoticeSeconds);
    }
}

void NeighbourTradingInteractable::Describe(engine::Fields<NeighbourTradingInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("tradingController", &NeighbourTradingInteractable::tradingController)("notiLs",
                                                                             &NeighbourTradingInteractable::notiLs);
}

ENGINE_REGISTER(NeighbourTradingInteractable);
