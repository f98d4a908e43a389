#pragma once
#include <string>

namespace engine {

// Where localised text comes from. The localisation binds itself (Bound<const TextSource>), so
// content can name texts without depending on it.
class TextSource {
public:
    virtual ~TextSource() = default;
    // The text for a key in the current locale (the key itself when there is none).
    virtual std::string Get(const std::string& key) const = 0;
};

// A reference to a localised text by key; in content, the key as a string (or {"key": ...}).
struct LocalizedString {
    std::string key;
    // The text in the current locale; the key itself when no text source is bound.
    std::string Get() const;
    bool IsEmpty() const { return key.empty(); }
};

}  // namespace engine
