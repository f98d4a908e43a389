#pragma once
#include <charconv>
#include <cstdint>
#include <string_view>

#include "QuorlinSDK/Scripts/Utilities/StringExtensions.h"
#include "engine/core/Enum.h"

// How the saved game reads names of enum values: as dictionary keys a name in any letter case or
// the number of a defined value; as values a name in any letter case. Surrounding spaces are
// ignored. A key that reads as neither loses only its own pair.
class EnumKeyDictionaryConverter {
public:
    template <engine::ReflectedEnum E>
    static bool TryParseKey(std::string_view text, E& out) {
        text = Trim(text);
        int64_t n = 0;
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, n);
        if (!text.empty() && ec == std::errc() && ptr == end) {
            if (!engine::EnumIsDefined<E>(n)) return false;
            out = static_cast<E>(n);
            return true;
        }
        return TryParseName(text, out);
    }

    template <engine::ReflectedEnum E>
    static bool TryParseName(std::string_view text, E& out) {
        text = Trim(text);
        for (const auto& entry : engine::EnumTableFor<E>().Entries()) {
            if (StringExtensions::EqualsIgnoreCase(entry.name, text)) {
                out = static_cast<E>(entry.value);
                return true;
            }
        }
        return false;
    }

private:
    static std::string_view Trim(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
        return text;
    }
};
