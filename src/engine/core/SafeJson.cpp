#include "engine/core/SafeJson.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

namespace {

// "line L, column C" of a byte offset in the text.
std::string Where(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message without its "[json.exception.kind.n] " prefix.
std::string Plain(const char* what) {
    std::string s = what;
    if (s.rfind("[json.exception.", 0) == 0) {
        if (const size_t end = s.find("] "); end != std::string::npos) s.erase(0, end + 2);
    }
    return s;
}

// The word the parser stopped in, when it is one of the spellings other writers use for numbers
// JSON cannot hold (NaN, Infinity, -inf...); empty otherwise.
std::string NotANumberAt(std::string_view text, size_t position) {
    const auto wordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+';
    };
    size_t start = std::min(position, text.size());
    while (start > 0 && wordChar(text[start - 1])) --start;
    size_t end = start;
    while (end < text.size() && end - start < 16 && wordChar(text[end])) ++end;
    std::string word(text.substr(start, end - start));
    std::string lower;
    for (char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (!lower.empty() && (lower[0] == '-' || lower[0] == '+')) lower.erase(0, 1);
    return lower == "nan" || lower == "inf" || lower == "infinity" ? word : std::string();
}

// Builds the document from the parser's events, keeping the pointer of the value being read so
// that every fault names where it is, and refusing containers nested too deep.
template <class JsonT>
class Builder : public nlohmann::json_sax<JsonT> {
public:
    using Number = typename JsonT::number_integer_t;
    using Unsigned = typename JsonT::number_unsigned_t;
    using Float = typename JsonT::number_float_t;
    using String = typename JsonT::string_t;
    using Binary = typename JsonT::binary_t;

    Builder(JsonT& root, std::string_view text, int maxDepth) : root_(root), text_(text), maxDepth_(maxDepth) {}

    const std::string& Error() const { return error_; }

    bool null() override { return Put(JsonT(nullptr)); }
    bool boolean(bool v) override { return Put(JsonT(v)); }
    bool number_integer(Number v) override { return Put(JsonT(v)); }
    bool number_unsigned(Unsigned v) override { return Put(JsonT(v)); }
    bool number_float(Float v, const String&) override { return Put(JsonT(v)); }
    bool string(String& v) override { return Put(JsonT(std::move(v))); }
    bool binary(Binary& v) override { return Put(JsonT::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(JsonT::object()); }
    bool start_array(std::size_t) override { return Open(JsonT::array()); }
    bool key(String& k) override {
        key_ = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
        std::string message = Plain(e.what());
        if (const std::string word = NotANumberAt(text_, position); !word.empty()) {
            // Say what the value is rather than how the parser tripped over it.
            message = "'" + word + "' is not a number (" + Where(text_, position) + ")";
        } else if (message.find("line ") == std::string::npos) {
            // Syntax errors name their place already; a number that overflows does not.
            message += " at " + Where(text_, position);
        }
        error_ = Pointer(true) + ": " + message;
        return false;
    }

private:
    // The pointer of the open container, or (with `next`) of the value about to be put in it.
    std::string Pointer(bool next) const {
        std::string out;
        for (const auto& part : path_) out += "/" + part;
        if (next && !open_.empty()) {
            const JsonT& parent = *open_.back();
            out += "/" + (parent.is_object() ? std::string(key_) : std::to_string(parent.size()));
        }
        return out.empty() ? "/" : out;
    }

    JsonT* Place(JsonT value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        JsonT& parent = *open_.back();
        if (parent.is_object()) return &(parent[key_] = std::move(value));
        parent.push_back(std::move(value));
        return &parent.back();
    }

    bool Put(JsonT value) {
        Place(std::move(value));
        return true;
    }

    bool Open(JsonT container) {
        if (static_cast<int>(open_.size()) >= maxDepth_) {
            error_ = Pointer(true) + ": nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        std::string part;
        if (!open_.empty()) part = open_.back()->is_object() ? std::string(key_) : std::to_string(open_.back()->size());
        JsonT* placed = Place(std::move(container));
        if (!open_.empty()) path_.push_back(std::move(part));
        open_.push_back(placed);
        return true;
    }

    bool Close() {
        open_.pop_back();
        if (!path_.empty()) path_.pop_back();
        return true;
    }

    JsonT& root_;
    std::string_view text_;
    int maxDepth_;
    std::vector<JsonT*> open_;
    std::vector<std::string> path_;
    String key_;
    std::string error_;
};

}  // namespace

template <class JsonT>
bool SafeJson::Parse(std::string_view text, JsonT& out, std::string& error, int maxDepth) {
    out = nullptr;
    JsonT built;
    Builder<JsonT> builder(built, text, maxDepth);
    bool ok = false;
    try {
        ok = JsonT::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& e) {
        // The parser reports through the builder; anything else it throws is reported the same way.
        error = "/: " + Plain(e.what());
        return false;
    }
    if (!ok) {
        error = builder.Error().empty() ? "/: unreadable JSON" : builder.Error();
        return false;
    }
    out = std::move(built);
    return true;
}

template bool SafeJson::Parse(std::string_view, nlohmann::json&, std::string&, int);
template bool SafeJson::Parse(std::string_view, nlohmann::ordered_json&, std::string&, int);

}  // namespace engine
