#pragma once
#include <string>
#include <utility>
#include <vector>

// Names (or keys) with the JSON text stored under them, in the order they were stored.
using SaveTexts = std::vector<std::pair<std::string, std::string>>;

// What a saved record holds that this build cannot read as its own, as a newer build writes it:
// members it does not know, and pairs of its dictionaries whose keys are no keys of their type (a
// new enum name). Each is kept as its JSON text and written back after what the record writes
// itself, so a save from a newer build loses nothing when an older one plays it.
struct UnknownSaveMembers {
    SaveTexts members;
    // Per dictionary member (by its name), the pairs whose keys could not be read.
    std::vector<std::pair<std::string, SaveTexts>> keys;

    bool Empty() const { return members.empty() && keys.empty(); }
    const SaveTexts* KeysOf(const std::string& member) const {
        for (const auto& [name, texts] : keys) {
            if (name == member) return &texts;
        }
        return nullptr;
    }
    // Replaces what is kept for one dictionary member (nothing, when `texts` is empty).
    void SetKeysOf(const std::string& member, SaveTexts texts) {
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it->first != member) continue;
            if (texts.empty()) {
                keys.erase(it);
            } else {
                it->second = std::move(texts);
            }
            return;
        }
        if (!texts.empty()) keys.emplace_back(member, std::move(texts));
    }

    bool operator==(const UnknownSaveMembers&) const = default;
};
