/*
 * Holds the parts of the save codec that need no templates: fault reporting, number reading and
 * text output. Readers check kind and range before they assign, and report a refusal through
 * SaveReader::Fail, whose false result tells the caller to use a default or drop the value.
 * Writers append to one growing string, so no JSON document is built for the whole save.
 */
#include "Scripts/Data/SaveCodec.h"

std::string SaveReader::Path() const {
    std::string path;
    // Keys "plantMap" and "1_2" give "/plantMap/1_2"; an empty stack gives "/".
    for (const auto& p : path_) path += "/" + p;
    return path.empty() ? "/" : path;
}

bool SaveReader::Fail(std::string_view message) {
    faults_.push_back(Path() + ": " + std::string(message));
    // Faults and remedies are matched by index, so each fault needs exactly one remedy pushed with
    // it.
    remedies_.push_back(kDefaultUsed);
    return false;
}

void SaveReader::Clamped(std::string_view message, std::string_view used) {
    faults_.push_back(Path() + ": " + std::string(message));
    remedies_.emplace_back(used);
}

void SaveReader::Missing() { missing_.push_back(Path()); }

void AppendKept(std::string& out, bool& first, const std::string& name, const std::string& json) {
    if (!first) out += ',';
    first = false;
    savetext::Quote(out, name);
    out += ':';
    // The kept text goes in unquoted and unchecked, so it must already be valid JSON.
    out += json;
}

bool SaveCodec<int>::Read(const SaveJson& v, int& out, SaveReader& r) {
    constexpr int64_t lo = std::numeric_limits<int>::min();
    constexpr int64_t hi = std::numeric_limits<int>::max();
    // Tested first because the library's is_number_integer is also true for unsigned numbers, and
    // a huge one would turn negative as int64_t.
    if (v.is_number_unsigned()) {
        const uint64_t n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(hi)) return r.Fail("the number is too large");
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        if (n < lo || n > hi) return r.Fail("the number is out of range");
        out = static_cast<int>(n);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 3.0 is accepted as 3 and 3.5 is refused. A double holds both int limits exactly, so the
        // comparisons are exact.
        if (d != std::trunc(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
            return r.Fail("expected a whole number");
        }
        out = static_cast<int>(d);
        return true;
    }
    return r.Fail("expected a whole number");
}

namespace savetext {

void Quote(std::string& out, std::string_view text) {
    size_t escapes = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Nothing has been appended yet, so the library can still write the whole text.
        if (u < 0x20 || u >= 0x80) {
            // Control characters and anything beyond ASCII: the library's rules (escapes, UTF-8 checks).
            out += SaveJson(std::string(text)).dump(-1, ' ', false, SaveJson::error_handler_t::replace);
            return;
        }
        escapes += c == '"' || c == '\\' ? 1 : 0;
    }
    const size_t start = out.size();
    // Sized once for the text, its backslashes and two quotes: a"b takes 3 + 1 + 2 = 6 characters.
    out.resize(start + text.size() + escapes + 2);
    char* p = out.data() + start;
    *p++ = '"';
    if (escapes == 0) {
        p = std::copy(text.begin(), text.end(), p);
    } else {
        for (const char c : text) {
            if (c == '"' || c == '\\') *p++ = '\\';
            *p++ = c;
        }
    }
    *p = '"';
}

void Int(std::string& out, int64_t v) {
    // The longest int64_t has 20 characters with its sign, so the conversion cannot run out of
    // room.
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, v);
    out.append(text, written.ptr);
}

}  // namespace savetext

void savetext::Float(std::string& out, float v) {
    // JSON has no NaN or infinity; when read back, null leaves a float member at its default.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    // The shortest text of the float, read as a double, is written as that same text.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, v);
    double d = 0;
    std::from_chars(text, written.ptr, d);
    // The library's own writer of numbers, as its dump would give it, without a document.
    char number[64];
    out.append(number, nlohmann::detail::to_chars(number, number + sizeof number, d));
}

bool SaveCodec<float>::Read(const SaveJson& v, float& out, SaveReader& r) {
    if (!v.is_number()) return r.Fail("expected a number");
    const double d = v.get<double>();
    // Negated so that NaN fails too. The check precedes the cast, which is undefined for a double
    // beyond float's range, such as 1e39.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return r.Fail("the number is out of range");
    out = static_cast<float>(d);
    return true;
}
