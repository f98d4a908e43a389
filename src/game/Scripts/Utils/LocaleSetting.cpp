/*
 * Switches the text language and remembers the choice: Select writes the prefs after the
 * localization has accepted the locale, and Restore feeds the stored value back through the same
 * SetLocale call.
 */
#include "Scripts/Utils/LocaleSetting.h"

#include "engine/core/Log.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Prefs.h"

bool LocaleSetting::Select(const std::string& locale) {
    if (!engine::Localization::Current().SetLocale(locale)) return false;
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(kPrefsKey, locale);
    prefs.Save();
    return true;
}

void LocaleSetting::Restore() {
    engine::Prefs& prefs = engine::Prefs::Current();
    if (!prefs.IsString(kPrefsKey)) return;
    const std::string locale = prefs.GetString(kPrefsKey);
    // A refused locale is left in the prefs, so the next Restore that reads it tries it again.
    if (!engine::Localization::Current().SetLocale(locale))
        engine::Log::Warning("the saved language '" + locale + "' has no text table; the game keeps " +
                             engine::Localization::Current().Locale());
}

std::string LocaleSetting::DisplayName(const std::string& locale) {
    const std::string name = engine::Localization::Current().GetIn(locale, kNameKey);
    return name.empty() ? locale : name;
}
