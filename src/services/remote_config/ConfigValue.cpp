/*
 * Turns configuration text into typed values and typed defaults into text. Each reading clears the
 * caller's error first, returns no value when there is no source, and otherwise parses the whole
 * text or explains the refusal. ConfigDefaultText works the other way, so a default stored as text
 * can be read back through the same methods.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "services/remote_config/RemoteConfigClient.h"

namespace services {
namespace {
std::string Lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void Explain(std::string* error, const std::string& message) {
    if (error) *error = message;
}
}  // namespace

std::optional<bool> ConfigValue::AsBool(std::string* error) const {
    Explain(error, "");
    if (!HasValue()) return std::nullopt;
    const std::string t = Lower(text);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (t == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off"}) {
        if (t == no) return false;
    }
    Explain(error, "'" + text + "' is not a boolean");
    return std::nullopt;
}

std::optional<double> ConfigValue::AsDouble(std::string* error) const {
    Explain(error, "");
    if (!HasValue()) return std::nullopt;
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Trailing characters, "inf", "nan" and overflow such as "1e999" all end here; "1.5x" parses
    // 1.5 but leaves ptr at the x.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) {
        Explain(error, "'" + text + "' is not a number");
        return std::nullopt;
    }
    return v;
}

std::optional<int64_t> ConfigValue::AsLong(std::string* error) const {
    Explain(error, "");
    if (!HasValue()) return std::nullopt;
    int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Tested before the general failure so that "9223372036854775808", one above the int64_t
    // maximum, gets its own message.
    if (ec == std::errc::result_out_of_range) {
        Explain(error, "'" + text + "' is out of range");
        return std::nullopt;
    }
    // "12.0" stops at the point, so ptr differs from end and the text is refused.
    if (text.empty() || ec != std::errc() || ptr != end) {
        Explain(error, "'" + text + "' is not a whole number");
        return std::nullopt;
    }
    return v;
}

std::string ConfigDefaultText(const ConfigDefault& value) {
    struct Visitor {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t n) const { return std::to_string(n); }
        std::string operator()(double d) const {
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, d);
            // to_chars writes no terminator, so the length comes from r.ptr; 1.0 becomes "1" and
            // 0.1 becomes "0.1".
            return std::string(buf, r.ptr);
        }
        std::string operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace services
