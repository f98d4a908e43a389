/*
 * Keeps settings by key in memory, backed by one JSON file. Construction clears away temporaries
 * of interrupted saves and then loads; after that the getters and setters touch only the map, and
 * nothing reaches the disk until Save writes all of it. Ints, floats and strings are held as typed
 * values, and other JSON as text that is written back as it stands. A file that was there but
 * could not be read at start is not saved over.
 */
#include "engine/platform/Prefs.h"

#include <signal.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeptFiles.h"

namespace engine {

namespace {

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings not counted),
// stopping early once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    // `{"a":[1,{"b":2}]}` gives 3, while `{"a":"[["}` gives 1.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

void AppendQuoted(std::string& out, const std::string& text) {
    // With `replace`, bytes that are not valid UTF-8 become the replacement character; by default
    // dump would throw on them.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Prefs::Prefs(std::string dataDir) {
    // Without a folder there is no file: loading, saving and the clean-up all return early, and
    // the values live in memory only.
    if (!dataDir.empty()) file_ = dataDir + "/prefs.json";
    RemoveStaleTemporaries();
    Load();
}

Prefs& Prefs::Current() {
    Prefs* bound = Bound<Prefs>::Get();
    assert(bound && "no game loop has bound its prefs");
    return *bound;
}

void Prefs::RemoveStaleTemporaries() const {
    if (file_.empty()) return;
    namespace fs = std::filesystem;
    const fs::path target(file_);
    // Matches the names WriteFileAtomic gives, such as `prefs.json.tmp1234` for process 1234.
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(), ec);
    if (ec) return;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // A writer still running (another game on the same folder) keeps its file.
        const std::string digits = name.substr(prefix.size());
        long pid = 0;
        const auto [ptr, err] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The whole rest of the name must be a positive number. Zero or less would make kill
        // address process groups instead of one process.
        const bool isPid = err == std::errc() && ptr == digits.data() + digits.size() && pid > 0;
        // Signal 0 sends nothing and only asks whether the process exists. A file with our own
        // number is left over from an earlier process, since this object has saved nothing yet.
        if (isPid && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) == 0) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            Log::Info("prefs: removed " + entry.path().string() + ", left by a save that was cut short");
        }
    }
}

void Prefs::Load() {
    if (file_.empty()) return;
    std::string text, cannot;
    switch (ReadExistingFile(file_, text, cannot)) {
        case FileRead::Missing:
            return;  // a first launch
        case FileRead::Unreadable:
            // Not a first launch: the first save would replace the game in it with a fresh one.
            readError_ = "prefs: " + file_ + " is there but cannot be read (" + cannot + ")";
            Log::Error(readError_ + "; nothing is saved over it");
            return;
        case FileRead::Read:
            break;
    }
    // Ordered, so a document keeps its members' order (dictionaries read back in the same order).
    nlohmann::ordered_json doc;
    std::string why;
    // Measured on the text before parsing, because dumping a document recurses once per level and
    // a very deep one could use up the stack.
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        why = "it is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } else {
        // With exceptions off, bad JSON gives a discarded value. That is not an object either, so
        // both cases are caught by one test.
        doc = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!doc.is_object()) why = doc.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    }
    if (!why.empty()) {
        // The next save replaces the file, so what it held is kept aside first, beside any kept before.
        const KeptFile kept = KeepFileAside(file_ + ".unreadable", text, kMaxUnreadableKept);
        std::string message = "prefs: " + file_ + " is not readable (" + why + "); ";
        if (kept.path.empty()) {
            message += "it could not be copied aside, and the next save replaces it";
        } else {
            message += "it is kept as " + kept.path;
            if (!kept.dropped.empty()) message += " (the oldest kept copy, " + kept.dropped + ", was removed)";
        }
        Log::Error(message + "; starting with empty prefs");
        return;
    }
    for (const auto& [key, v] : doc.items()) {
        // The way a number is written decides its type: 3 loads as an int and 3.0 as a float.
        // 3000000000 does not fit an int, so it ends up in the last branch as a document.
        if (v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int>::min() &&
            v.get<int64_t>() <= std::numeric_limits<int>::max()) {
            values_[key] = static_cast<int>(v.get<int64_t>());
        } else if (v.is_number_float() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) {
            values_[key] = static_cast<float>(v.get<double>());
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else {
            // Anything else (objects, lists, true, null, numbers out of range) is kept as it stands.
            values_[key] = Document{v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
        }
    }
}

bool Prefs::Save() {
    // Counts as success, since there is no file to write.
    if (file_.empty()) return true;
    if (Unreadable()) {
        Log::Error("prefs: not saved: " + file_ + " could not be read at start, and a save would replace it");
        return false;
    }
    // Written by hand so a document goes in as it is, without being parsed or escaped again, and
    // straight from where it is kept: the keys and small values are put together in one text,
    // and the file is written as that text's stretches with the documents between them.
    std::string joints;
    // Where each stretch of `joints` ends, and the document that follows it (null: none).
    std::vector<std::pair<size_t, const std::string*>> cuts;
    // Room for a document at every key and the closing stretch. Offsets are kept, not pointers,
    // because `joints` may move as it grows.
    cuts.reserve(values_.size() + 1);
    joints += '{';
    bool first = true;
    for (const auto& [key, v] : values_) {
        if (!first) joints += ',';
        first = false;
        AppendQuoted(joints, key);
        joints += ':';
        if (const auto* d = std::get_if<Document>(&v)) {
            // For an int 1 at "a" and a document at "b", `joints` ends as `{"a":1,"b":}` with cuts
            // at 11 and 12, so the document goes in just before the closing brace.
            cuts.emplace_back(joints.size(), &d->text);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            AppendQuoted(joints, *s);
        } else {
            std::visit(
                [&joints](const auto& value) {
                    // Only ints and floats get this far, but the lambda has to compile for every
                    // type the value can hold.
                    if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, Document> &&
                                  !std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                        // dump writes a whole float with its `.0`, so it loads as a float again
                        // and not as an int.
                        joints += nlohmann::json(value).dump();
                    }
                },
                v);
        }
    }
    joints += '}';
    cuts.emplace_back(joints.size(), nullptr);
    std::vector<std::string_view> pieces;
    pieces.reserve(cuts.size() * 2);
    size_t from = 0;
    for (const auto& [end, document] : cuts) {
        // Views into `joints` are taken only now that it is complete; an append after this could
        // leave them dangling.
        pieces.emplace_back(joints.data() + from, end - from);
        if (document) pieces.emplace_back(*document);
        from = end;
    }
    // Cleared so that a code found after a failure does not come from some earlier call.
    errno = 0;
    if (WriteFileAtomic(file_, pieces)) return true;
    ++failedSaves_;
    const int code = errno;
    Log::Error("prefs: could not write " + file_ + (code ? std::string(": ") + std::strerror(code) : std::string()) +
               "; the last save on disk is kept");
    return false;
}

// Setting a key replaces its type along with its value.
void Prefs::SetInt(const std::string& key, int value) { values_[key] = value; }
void Prefs::SetFloat(const std::string& key, float value) { values_[key] = value; }
void Prefs::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
// The text must be valid JSON. It goes into the file unparsed, and a broken one would make the
// whole file unreadable at the next load.
void Prefs::SetDocument(const std::string& key, std::string jsonText) { values_[key] = Document{std::move(jsonText)}; }

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // Nothing is converted between types: a key holding a float gives the fallback here, just as a
    // missing one does.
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

std::string Prefs::GetDocument(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<Document>(it->second)) return fallback;
    return std::get<Document>(it->second).text;
}

bool Prefs::IsDocument(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<Document>(it->second);
}

bool Prefs::IsString(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

// Gives a value of any type as JSON, so a string comes back quoted and escaped, unlike from
// GetString. A missing key gives empty text, which no stored int, float or string does.
std::string Prefs::GetJsonText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (const auto* d = std::get_if<Document>(&it->second)) return d->text;
    std::string out;
    if (const auto* s = std::get_if<std::string>(&it->second)) {
        AppendQuoted(out, *s);
    } else if (const auto* i = std::get_if<int>(&it->second)) {
        out = std::to_string(*i);
    } else {
        out = nlohmann::json(std::get<float>(it->second)).dump();
    }
    return out;
}

bool Prefs::HasKey(const std::string& key) const { return values_.count(key) > 0; }
// Like the setters, this changes memory only; the key stays in the file until the next successful
// Save.
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }

}  // namespace engine
