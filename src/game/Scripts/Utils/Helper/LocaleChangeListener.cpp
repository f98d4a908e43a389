#include "Scripts/Utils/Helper/LocaleChangeListener.h"

#include "engine/content/Fields.h"
#include "engine/platform/Localization.h"

void LocaleChangeListener::OnEnable() {
    onLocaleChanged.Invoke();
    engine::Localization::Current().onLocaleChanged.Add(this, &LocaleChangeListener::HandleLocaleChanged);
}

void LocaleChangeListener::OnDisable() {
    engine::Localization::Current().onLocaleChanged.Remove(this, &LocaleChangeListener::HandleLocaleChanged);
}

void LocaleChangeListener::Describe(engine::Fields<LocaleChangeListener>& f) {
    f("onLocaleChanged", &LocaleChangeListener::onLocaleChanged);
}

ENGINE_REGISTER(LocaleChangeListener);
