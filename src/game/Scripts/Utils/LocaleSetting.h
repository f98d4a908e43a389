#pragma once
#include <string>

// The language the player chose, kept in the prefs beside the saved game.
struct LocaleSetting {
    static constexpr const char* kPrefsKey = "Locale";
    // Each table's name of its own language.
    static constexpr const char* kNameKey = "language.name";

    // Makes the locale current and stores it at once; false (and nothing changed) for a locale
    // without a text table.
    static bool Select(const std::string& locale);
    // Makes the stored locale current; nothing when none is stored, and a warning when the stored
    // one has no table any more.
    static void Restore();
    // A language's name in itself ("Deutsch"), or the locale when its table does not say.
    static std::string DisplayName(const std::string& locale);
};
