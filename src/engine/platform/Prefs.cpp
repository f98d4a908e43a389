#include "engine/platform/Prefs.h"

#include <cassert>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

Prefs::Prefs(std::string dataDir) {
    if (!dataDir.empty()) file_ = dataDir + "/prefs.json";
    Load();
}

Prefs& Prefs::Current() {
    Prefs* bound = Bound<Prefs>::Get();
    assert(bound && "no game loop has bound its prefs");
    return *bound;
}

void Prefs::Load() {
    std::string text;
    if (file_.empty() || !ReadFile(file_, text)) return;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        // The next save replaces the file, so what it held is kept aside once.
        const std::string kept = file_ + ".unreadable";
        std::error_code ec;
        if (!std::filesystem::exists(kept, ec)) WriteFileAtomic(kept, text);
        Log::Error("prefs: " + file_ + " is not readable; it is kept as " + kept + "; starting with empty prefs");
        return;
    }
    for (const auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            values_[key] = v.get<int>();
        } else if (v.is_number()) {
            values_[key] = v.get<float>();
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        }
    }
}

bool Prefs::Save() {
    if (file_.empty()) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        std::visit([&doc, &key](const auto& value) { doc[key] = value; }, v);
    }
    return WriteFileAtomic(file_, doc.dump());
}

void Prefs::SetInt(const std::string& key, int value) { values_[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }

}  // namespace engine
