/*
 * Registers the asset that lists the panel templates by pointer.
 */
#include "Scripts/Config/UiConfig.h"

#include "engine/content/Fields.h"

void UiConfig::Describe(engine::Fields<UiConfig>& f) { f("panelInstances", &UiConfig::panelInstances); }

ENGINE_REGISTER(UiConfig);
