/*
 * Looks texts up by key in one table per locale, read from content when first needed and then
 * cached. Configure, called directly or by ReadSettings, says where the tables are; lookups and
 * locale changes then go through Table, which tries the cache before the file. AddTable writes
 * into the same cache, so a table added there is used instead of the file.
 */
#include "engine/platform/Localization.h"

#include <cassert>
#include <filesystem>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Bound.h"
#include "engine/core/Log.h"

namespace engine {

Localization& Localization::Current() {
    Localization* bound = Bound<Localization>::Get();
    assert(bound && "no game loop has bound its localisation");
    return *bound;
}

void Localization::Configure(Content& content, const std::string& folder, const std::string& defaultLocale) {
    // Kept by address, so the content must stay alive as long as tables may still be read from it.
    content_ = &content;
    folder_ = folder;
    locale_ = defaultLocale;
}

void Localization::ReadSettings(Content& content) {
    ProjectSettings project(content, "localization");
    if (!project) return;
    const Json& loc = project.Section();
    LoadContext& ctx = project.Context();
    // These stand for whichever field the section leaves out.
    std::string folder = "localization", locale = "en";
    if (loc.contains("folder")) FieldCodec<std::string>::Read(loc["folder"], folder, ctx);
    if (loc.contains("default")) FieldCodec<std::string>::Read(loc["default"], locale, ctx);
    Configure(content, folder, locale);
    // Every table is read now, so a broken one is broken content at start (ContentError, with the
    // file and the pointer), not a fault met later wherever some text is first asked for.
    for (const auto& available : AvailableLocales()) Table(available);
}

const std::map<std::string, std::string>* Localization::Table(const std::string& locale) const {
    if (auto it = tables_.find(locale); it != tables_.end()) return &it->second;
    const std::string path = folder_ + "/" + locale + ".json";
    // A missing table is not remembered, so one that appears later is found.
    if (!content_ || !content_->Exists(path)) return nullptr;
    const Json& doc = content_->ReadJson(path);
    LoadContext ctx(*content_, path);
    std::map<std::string, std::string> table;
    if (!doc.is_object()) ctx.Fail("a text table is an object of strings");
    for (const auto& [key, v] : doc.items()) {
        PathGuard g(ctx, key);
        FieldCodec<std::string>::Read(v, table[key], ctx);
    }
    // Stored only once read in full, so a throw above leaves no partial table. Map entries do not
    // move, so the pointer stays valid while other locales are added.
    return &(tables_[locale] = std::move(table));
}

bool Localization::SetLocale(const std::string& locale) {
    // Comes before the comparison, so even the current locale gives false when it has no table.
    if (!Table(locale)) return false;
    if (locale == locale_) return true;
    locale_ = locale;
    onLocaleChanged.Invoke();
    return true;
}

std::string Localization::Get(const std::string& key) const {
    if (const auto* table = Table(locale_)) {
        if (auto it = table->find(key); it != table->end()) return it->second;
    }
    // insert tells whether the entry is new, so a missing text is logged once per locale and key,
    // not at every lookup.
    if (warned_.insert(locale_ + "/" + key).second) Log::Warning("no text for '" + key + "' in " + locale_);
    return key;
}

bool Localization::Has(const std::string& key) const {
    const auto* table = Table(locale_);
    return table && table->count(key) > 0;
}

std::string Localization::GetIn(const std::string& locale, const std::string& key) const {
    const auto* table = Table(locale);
    if (!table) return {};
    const auto it = table->find(key);
    return it == table->end() ? std::string() : it->second;
}

void Localization::AddTable(const std::string& locale, std::map<std::string, std::string> table) {
    tables_[locale] = std::move(table);
}

std::vector<std::string> Localization::AvailableLocales() const {
    // A set, so a locale both cached and on disk is listed once, and the names come out sorted.
    std::set<std::string> out;
    for (const auto& [locale, table] : tables_) out.insert(locale);
    if (content_ && !content_->Root().empty()) {
        const std::string dir = content_->FullPath(folder_);
        std::error_code ec;
        if (!dir.empty()) {
            // With `ec`, a folder that does not exist gives an empty loop instead of an exception.
            for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
                if (entry.path().extension() == ".json") out.insert(entry.path().stem().string());
            }
        }
    }
    return {out.begin(), out.end()};
}

}  // namespace engine
