/*
 * Splits identifiers at their first underscore and compares texts byte by byte, ignoring case.
 * "a_b_c" has the prefix "a" and the content "b_c".
 */
#include "QuorlinSDK/Scripts/Utilities/StringExtensions.h"

#include <cctype>

std::string StringExtensions::GetPrefix(std::string_view text) {
    const size_t at = text.find('_');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(0, at));
}

std::string StringExtensions::GetContent(std::string_view text) {
    const size_t at = text.find('_');
    return at == std::string_view::npos ? std::string() : std::string(text.substr(at + 1));
}

bool StringExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter: tolower is undefined for negative values other than EOF, and a plain
        // char can be negative.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
