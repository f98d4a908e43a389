/*
 * Registers the tutorial panel with just the fields inherited from UIPanel.
 */
#include "Scripts/UI/Panels/PopupTutorial.h"

#include "engine/content/Fields.h"

void PopupTutorial::Describe(engine::Fields<PopupTutorial>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupTutorial);
