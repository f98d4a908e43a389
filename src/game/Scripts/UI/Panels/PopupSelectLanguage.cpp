#include "Scripts/UI/Panels/PopupSelectLanguage.h"

#include "Scripts/UI/Panels/ChooseLanguageButton.h"
#include "engine/content/Fields.h"
#include "engine/platform/Localization.h"

void PopupSelectLanguage::OnAppear() {
    UIPanel::OnAppear();
    engine::StartRoutine(this, UpdateWhenReady());
}

engine::Routine PopupSelectLanguage::UpdateWhenReady() {
    // The text tables are all read at start: the cells are brought up to date at once.
    UpdateVisuals();
    co_return;
}

void PopupSelectLanguage::RegisterEvent() {
    UIPanel::RegisterEvent();
    // A choice moves the selection: every cell follows, not only the one pressed.
    ListenWhileOpen(engine::Localization::Current().onLocaleChanged, &PopupSelectLanguage::UpdateVisuals);
}

void PopupSelectLanguage::UpdateVisuals() {
    for (const auto& cell : chooseLanguageButtons) {
        if (cell) cell->UpdateVisual();
    }
}

void PopupSelectLanguage::Describe(engine::Fields<PopupSelectLanguage>& f) {
    f.Inherit<UIPanel>();
    f("chooseLanguageButtons", &PopupSelectLanguage::chooseLanguageButtons);
}

ENGINE_REGISTER(PopupSelectLanguage);
