/*
 * Stores the preview camera at run time and binds the tab title on top of the base item's fields.
 */
#include "Scripts/Config/CustomizableInteriorConfig.h"

#include "engine/content/Fields.h"
#include "engine/render/VirtualCamera.h"

void CustomizableInteriorConfig::SetPreviewCam(engine::VirtualCamera* camera) { _previewCam = camera; }

void CustomizableInteriorConfig::Describe(engine::Fields<CustomizableInteriorConfig>& f) {
    // _previewCam is not bound here, as it comes from the scene through SetPreviewCam.
    f.Inherit<CustomizableItemConfig>();
    f("titleLs", &CustomizableInteriorConfig::titleLs);
}

ENGINE_REGISTER(CustomizableInteriorConfig);
