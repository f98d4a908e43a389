#pragma once
#include "Scripts/Config/CustomizableItemConfig.h"
#include "engine/core/Object.h"
#include "engine/platform/Localization.h"

namespace engine {
class VirtualCamera;
}

// Furniture or an appliance with its own tab in the customise-interior popup.
class CustomizableInteriorConfig : public CustomizableItemConfig {
public:
    // The tab's title.
    engine::LocalizedString titleLs;

    // The scene's camera that frames the piece for the popup's preview; the piece's controller in
    // the scene stores it when it starts, as the popup is handed only the config.
    engine::VirtualCamera* PreviewCam() const { return _previewCam.Get(); }
    void SetPreviewCam(engine::VirtualCamera* camera);

    static void Describe(engine::Fields<CustomizableInteriorConfig>& f);

private:
    engine::Ref<engine::VirtualCamera> _previewCam;
};
