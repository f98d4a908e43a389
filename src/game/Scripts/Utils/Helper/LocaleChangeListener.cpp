/*
 * Passes the engine's language change on to a scene event for as long as the component is enabled.
 */
#include "Scripts/Utils/Helper/LocaleChangeListener.h"

#include "engine/content/Fields.h"
#include "engine/platform/Localization.h"

void LocaleChangeListener::OnEnable() {
    // Raised on every enable, which makes up for a change that came while the component was
    // disabled.
    onLocaleChanged.Invoke();
    ListenWhileEnabled(engine::Localization::Current().onLocaleChanged, &LocaleChangeListener::HandleLocaleChanged);
}

void LocaleChangeListener::Describe(engine::Fields<LocaleChangeListener>& f) {
    f("onLocaleChanged", &LocaleChangeListener::onLocaleChanged);
}

ENGINE_REGISTER(LocaleChangeListener);
