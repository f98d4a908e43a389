#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/LocalizedString.h"
#include "engine/core/Relay.h"

namespace engine {

class Content;

// Localised text tables, one per locale ("en", "de"...), read from content as flat
// {"key": "text"} files. A missing key reads as the key itself.
class Localization : public TextSource {
public:
    // The localisation the game loop bound (Bound<Localization>).
    static Localization& Current();

    // Where the tables are and which locale to start with.
    void Configure(Content& content, const std::string& folder, const std::string& defaultLocale);
    // Reads the "localization" section of the project settings ({"folder", "default"}), when
    // there is one, and every table in its folder (a broken one throws ContentError); without it
    // no tables are read from content.
    void ReadSettings(Content& content);
    // Switches locale; false (and no change) when no table exists for it.
    bool SetLocale(const std::string& locale);
    const std::string& Locale() const { return locale_; }
    std::string Get(const std::string& key) const override;
    bool Has(const std::string& key) const;
    // The text for a key in a locale that need not be the current one (a language list shows each
    // language's own name); empty when that locale has no table or no such key.
    std::string GetIn(const std::string& locale, const std::string& key) const;
    // Adds or replaces a table (tests, generated text).
    void AddTable(const std::string& locale, std::map<std::string, std::string> table);
    std::vector<std::string> AvailableLocales() const;

    // The device culture that numbers are written in ("en-US" until the device says otherwise).
    const std::string& Culture() const { return culture_; }
    void SetCulture(const std::string& culture) { culture_ = culture; }

    // Raised after the locale changes.
    Relay<> onLocaleChanged;

private:
    const std::map<std::string, std::string>* Table(const std::string& locale) const;

    Content* content_ = nullptr;
    std::string folder_ = "localization";
    std::string locale_ = "en";
    std::string culture_ = "en-US";
    mutable std::map<std::string, std::map<std::string, std::string>> tables_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
