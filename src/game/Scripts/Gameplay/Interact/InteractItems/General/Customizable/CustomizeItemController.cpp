/*
 * Opens the customise-item popup for the config set on this component. TriggerCustomize is also
 * described as a method under its own name, next to the config field.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizeItemController.h"

#include "Scripts/Config/CustomizableItemConfig.h"
#include "Scripts/UI/Panels/PopupCustomizeItem.h"
#include "engine/content/Fields.h"

void CustomizeItemController::TriggerCustomize() { PopupCustomizeItem::Show(config); }

void CustomizeItemController::Describe(engine::Fields<CustomizeItemController>& f) {
    f("config", &CustomizeItemController::config);
    f.Method("TriggerCustomize", &CustomizeItemController::TriggerCustomize);
}

ENGINE_REGISTER(CustomizeItemController);
