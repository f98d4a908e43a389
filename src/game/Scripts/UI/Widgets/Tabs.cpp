/*
 * Runs a row of tab buttons. Init binds each button's click to SetTab, which passes every button
 * its selected state, while SetTabEnable keeps the on/off record from which the lowest available
 * index is worked out.
 */
#include "Scripts/UI/Widgets/Tabs.h"

#include <string>

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "engine/content/Fields.h"

void Tabs::Init() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        TabButton* button = buttons[i].Get();
        if (!button) continue;
        button->Init();
        const int index = static_cast<int>(i);
        // The callback holds a Ref and tests it, so a click that comes after the row is gone does
        // nothing.
        engine::Ref<Tabs> self = this;
        button->onClick = [self, index] {
            if (self) self->SetTab(index, false);
        };
    }
    _disabled.assign(buttons.size(), false);
    MinAvailableTabIndex = 0;
}

// An index that matches no button, such as -1, leaves every tab unselected. Tabs switched off are
// not skipped.
void Tabs::SetTab(int index, bool instant) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]) buttons[i]->SetSelected(static_cast<int>(i) == index, instant);
    }
}

void Tabs::SetTabEnable(bool isEnable, int index) {
    QLDebug::Log("Set tab enable: " + std::to_string(index) + " - " + (isEnable ? "True" : "False"));
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    // Covers a call made before Init, or after the button list changed size; added entries count
    // as on.
    if (_disabled.size() != buttons.size()) _disabled.resize(buttons.size(), false);
    if (buttons[index]) buttons[index]->SetEnable(isEnable);
    _disabled[index] = !isEnable;
    if (!isEnable && index == MinAvailableTabIndex) {
        // The next tab that is still on; tabs after it may have been switched off before.
        int next = index + 1;
        while (next < static_cast<int>(buttons.size()) && _disabled[next]) ++next;
        // With four tabs, tab 1 already off and the minimum at 0, switching off 0 skips 1 and
        // gives 2. When no tab is left on, the result is buttons.size(), which is not a valid
        // index.
        MinAvailableTabIndex = next;
    } else if (isEnable && index < MinAvailableTabIndex) {
        MinAvailableTabIndex = index;
    }
}

void Tabs::Describe(engine::Fields<Tabs>& f) {
    f("buttons", &Tabs::buttons)("MinAvailableTabIndex", &Tabs::MinAvailableTabIndex);
}

ENGINE_REGISTER(Tabs);
