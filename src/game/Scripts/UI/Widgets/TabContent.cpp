/*
 * Switches a tab's content object and announces it through the matching event.
 */
#include "Scripts/UI/Widgets/TabContent.h"

#include "engine/content/Fields.h"

// The event is raised on every call, even when the state does not change, so listeners must bear
// repeats.
void TabContent::SetActive(bool active) {
    Object().SetActive(active);
    if (active) {
        onEnable.Invoke();
    } else {
        onDisable.Invoke();
    }
}

void TabContent::Describe(engine::Fields<TabContent>& f) {
    f("onEnable", &TabContent::onEnable)("onDisable", &TabContent::onDisable);
}

ENGINE_REGISTER(TabContent);
