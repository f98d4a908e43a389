/*
 * Stores the config pointer before closing within the same call, so Config() already gives the new
 * one while the close runs.
 */
#include "Scripts/UI/Panels/PopupCustomizeInterior.h"

#include "Scripts/Config/CustomizableInteriorConfig.h"
#include "engine/content/Fields.h"

void PopupCustomizeInterior::OnAppear(CustomizableInteriorConfig* config) {
    UIPanel::OnAppear();
    _config = config;
    Close();
}

void PopupCustomizeInterior::Describe(engine::Fields<PopupCustomizeInterior>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupCustomizeInterior);
