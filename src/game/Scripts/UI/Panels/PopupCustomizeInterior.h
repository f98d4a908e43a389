#pragma once
#include "Scripts/UI/UIPanelOf.h"

class CustomizableInteriorConfig;

// The customisation popup for a piece of furniture, so far in its least form: it opens for the config it is
// shown with, keeps it and closes at once.
class PopupCustomizeInterior : public UIPanelOf<PopupCustomizeInterior, UiPanelType::PopupCustomizeInterior> {
public:
    void OnAppear(CustomizableInteriorConfig* config);
    // The config of the last show.
    CustomizableInteriorConfig* Config() const { return _config; }

    static void Describe(engine::Fields<PopupCustomizeInterior>& f);

private:
    using UIPanel::OnAppear;
    CustomizableInteriorConfig* _config = nullptr;
};
