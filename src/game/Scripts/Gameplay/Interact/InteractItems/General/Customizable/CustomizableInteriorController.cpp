/*
 * Stores the scene's preview camera in the config at start, then opens the popup with that same
 * config on request.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableInteriorController.h"

#include "Scripts/Config/CustomizableInteriorConfig.h"
#include "Scripts/UI/Panels/PopupCustomizeInterior.h"
#include "engine/content/Fields.h"
#include "engine/render/VirtualCamera.h"

void CustomizableInteriorController::OnStart() {
    // Must come before the popup is shown, since Show receives the config and no camera of its
    // own.
    if (config) config->SetPreviewCam(previewCam.Get());
}

void CustomizableInteriorController::TriggerCustomize() { PopupCustomizeInterior::Show(config); }

void CustomizableInteriorController::Describe(engine::Fields<CustomizableInteriorController>& f) {
    f("config", &CustomizableInteriorController::config)("previewCam", &CustomizableInteriorController::previewCam);
    f.Method("TriggerCustomize", &CustomizableInteriorController::TriggerCustomize);
}

ENGINE_REGISTER(CustomizableInteriorController);
