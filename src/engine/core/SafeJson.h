#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Reads JSON text from outside the program (content, saves, prefs, remote configuration) so that
// no text can crash or exhaust the game: syntax errors, numbers a double cannot hold and nesting
// deeper than kMaxDepth all come back as an error naming the JSON pointer where the reader stood,
// never as an exception, and no document it returns is deep enough to overflow the stack of code
// that walks it.
class SafeJson {
public:
    static constexpr int kMaxDepth = 128;

    // Parses `text` into `out` (plain or ordered JSON). On failure `out` is left null and `error`
    // reads "<pointer>: <what is wrong>", with the line and column for a fault in the text.
    template <class JsonT>
    static bool Parse(std::string_view text, JsonT& out, std::string& error, int maxDepth = kMaxDepth);
};

extern template bool SafeJson::Parse(std::string_view, nlohmann::json&, std::string&, int);
extern template bool SafeJson::Parse(std::string_view, nlohmann::ordered_json&, std::string&, int);

}  // namespace engine
