/*
 * Sets the item's config ahead of the immediate close and leaves it set, so Config() answers until
 * the next show.
 */
#include "Scripts/UI/Panels/PopupCustomizeItem.h"

#include "Scripts/Config/CustomizableItemConfig.h"
#include "engine/content/Fields.h"

void PopupCustomizeItem::OnAppear(CustomizableItemConfig* config) {
    UIPanel::OnAppear();
    _config = config;
    Close();
}

void PopupCustomizeItem::Describe(engine::Fields<PopupCustomizeItem>& f) { f.Inherit<UIPanel>(); }

ENGINE_REGISTER(PopupCustomizeItem);
