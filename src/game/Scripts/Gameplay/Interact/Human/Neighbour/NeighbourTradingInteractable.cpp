#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

PlantHatchProduct* NeighbourTradingInteractable::CarriedProduct(InteractData* interactData) {
    return interactData ? dynamic_cast<PlantHatchProduct*>(interactData->CarryingItem()) : nullptr;
}

bool NeighbourTradingInteractable::CanInteract(InteractData* interactData) {
    return CarriedProduct(interactData) != nullptr;
}

std::string NeighbourTradingInteractable::NoticeText(const std::string& plantName) const {
    std::string text = notiLs.Get();
    const std::string placeholder = "{0}";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + plantName.size())) {
        text.replace(at, placeholder.size(), plantName);
    }
    return text;
}

void NeighbourTradingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    PlantHatchProduct* product = CarriedProduct(interactData);
    NeighbourTradingController* controller = tradingController.Get();
    if (!product || !controller) return;
    if (product->plantType == controller->WantingPlant) {
        controller->GetFlower(product, interactData);
    } else {
        PopupNotification::Show(NoticeText(std::string(engine::EnumName(controller->WantingPlant))), kNoticeSeconds);
    }
}

void NeighbourTradingInteractable::Describe(engine::Fields<NeighbourTradingInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("tradingController", &NeighbourTradingInteractable::tradingController)("notiLs",
                                                                             &NeighbourTradingInteractable::notiLs);
}

ENGINE_REGISTER(NeighbourTradingInteractable);
