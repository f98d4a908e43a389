/*
 * Keeps the parts of one tab button in step. SetSelected switches the two looks and the content
 * together, and a click runs the owner's callback before it plays the tab's sound. The button
 * never selects itself; that is left to whoever set the callback.
 */
#include "Scripts/UI/Widgets/TabButton.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "engine/content/Fields.h"

void TabButton::Init() {
    for (auto& title : buttonTitles) {
        if (title) title->SetText(tabButtonName);
    }
}

void TabButton::OnClick() {
    if (onClick) onClick();
    AudioAssistant::Shot(tabSound);
}

void TabButton::SetSelected(bool isSelected, bool /*isInstant*/) {
    if (content) content->SetActive(isSelected);
    if (selected) selected->SetActive(isSelected);
    if (unSelected) unSelected->SetActive(!isSelected);
}

void TabButton::SetEnable(bool enable) {
    Object().SetActive(enable);
    // Goes to the content's object directly, not through TabContent::SetActive, so neither
    // onEnable nor onDisable is raised here.
    if (content) content->Object().SetActive(enable);
}

void TabButton::Describe(engine::Fields<TabButton>& f) {
    f("tabButtonName", &TabButton::tabButtonName)("content", &TabButton::content);
    f("selected", &TabButton::selected)("unSelected", &TabButton::unSelected);
    f("buttonTitles", &TabButton::buttonTitles)("tabSound", &TabButton::tabSound);
    f.Method("OnClick", &TabButton::OnClick);
}

ENGINE_REGISTER(TabButton);
