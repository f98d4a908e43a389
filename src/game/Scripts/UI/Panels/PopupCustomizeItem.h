#pragma once
#include "Scripts/UI/UIPanelOf.h"

class CustomizableItemConfig;

// The customisation popup for an item's skins, so far in its least form: it opens for the config it is
// shown with, keeps it and closes at once.
class PopupCustomizeItem : public UIPanelOf<PopupCustomizeItem, UiPanelType::PopupCustomizeItem> {
public:
    void OnAppear(CustomizableItemConfig* config);
    // The config of the last show.
    CustomizableItemConfig* Config() const { return _config; }

    static void Describe(engine::Fields<PopupCustomizeItem>& f);

private:
    using UIPanel::OnAppear;
    CustomizableItemConfig* _config = nullptr;
};
