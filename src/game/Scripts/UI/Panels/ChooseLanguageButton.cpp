/*
 * Ties one locale to one cell and compares it with the locale of engine::Localization each time it
 * is asked, so the cell keeps no selected flag that could go stale. UpdateVisual redraws the cell
 * from that comparison, and a press runs SelectLocale, which starts the Select routine. Both are
 * exposed by name in Describe.
 */
#include "Scripts/UI/Panels/ChooseLanguageButton.h"

#include "Scripts/Utils/LocaleSetting.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Localization.h"

bool ChooseLanguageButton::IsSelected() const { return engine::Localization::Current().Locale() == locale; }

void ChooseLanguageButton::UpdateVisual() {
    const bool isSelected = IsSelected();
    if (bg) bg->sprite = isSelected ? selectedBg : unselectedBg;
    if (selected) selected->SetActive(isSelected);
    if (title) title->SetText(LocaleSetting::DisplayName(locale));
}

void ChooseLanguageButton::SelectLocale() {
    // A routine from an earlier press may still be in its pause, so it is stopped before its
    // handle is overwritten; otherwise two would run at once.
    engine::StopRoutine(_select);
    _select = engine::StartRoutine(this, Select());
}

engine::Routine ChooseLanguageButton::Select() {
    if (button) button->interactable = false;
    // The text tables are read at start, so the change is made at once.
    if (!LocaleSetting::Select(locale)) engine::Log::Warning("no text table for the language '" + locale + "'");
    if (button) button->interactable = true;
    co_await engine::Wait{kSelectPause};
}

void ChooseLanguageButton::Describe(engine::Fields<ChooseLanguageButton>& f) {
    f("bg", &ChooseLanguageButton::bg)("selectedBg", &ChooseLanguageButton::selectedBg);
    f("unselectedBg", &ChooseLanguageButton::unselectedBg)("selected", &ChooseLanguageButton::selected);
    f("title", &ChooseLanguageButton::title)("locale", &ChooseLanguageButton::locale)("button",
                                                                                      &ChooseLanguageButton::button);
    f.Method("SelectLocale", &ChooseLanguageButton::SelectLocale);
    f.Method("UpdateVisual", &ChooseLanguageButton::UpdateVisual);
}

ENGINE_REGISTER(ChooseLanguageButton);
