/*
 * Writes numbers as text: FormatGrouped puts the separator chosen by GroupSeparator between groups
 * of three digits, while FormatFixed takes no culture.
 */
#include "engine/platform/NumberFormat.h"

#include <cstdio>
#include <string_view>

namespace engine {

std::string GroupSeparator(const std::string& culture) {
    const std::string_view lang = std::string_view(culture).substr(0, culture.find('-'));
    // Full names come before the language lists, which would otherwise give these two a dot.
    if (culture == "de-CH") return "'";
    if (culture == "pt-PT") return "\u00A0";
    static constexpr std::string_view kDot[] = {"de", "es", "it", "nl", "pt", "id", "tr", "da", "vi", "el", "ro", "hr", "sl", "sr"};
    static constexpr std::string_view kSpace[] = {"fr", "ru", "pl", "cs", "sv", "fi", "nb", "uk", "hu", "sk", "bg", "lt", "lv", "et"};
    for (auto l : kDot) {
        if (lang == l) return ".";
    }
    for (auto l : kSpace) {
        if (lang == l) return "\u00A0";
    }
    return ",";
}

std::string FormatGrouped(int64_t value, const std::string& culture) {
    const std::string sep = GroupSeparator(culture);
    // Work on the magnitude as unsigned so the smallest value has a positive form.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A separator goes before a digit when the digits left are a multiple of three: 1234567
        // gets one at i = 1 (6 left) and i = 4 (3 left).
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string FormatFixed(double value, int decimals) {
    // printf takes a negative precision as none given and would write six decimals.
    if (decimals < 0) decimals = 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

}  // namespace engine
