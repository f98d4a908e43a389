#pragma once
#include <vector>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/routine/Routine.h"

class ChooseLanguageButton;

// The language list: one cell per language of the text tables (set on the template). The cell
// of the language in use is shown selected; a cell's button makes its language current, and
// every cell follows.
class PopupSelectLanguage : public UIPanelOf<PopupSelectLanguage, UiPanelType::PopupSelectLanguage> {
public:
    std::vector<engine::Ref<ChooseLanguageButton>> chooseLanguageButtons;

    void OnAppear() override;
    void RegisterEvent() override;
    // Every cell shows whether it is the language in use.
    void UpdateVisuals();

    static void Describe(engine::Fields<PopupSelectLanguage>& f);

private:
    engine::Routine UpdateWhenReady();
};
