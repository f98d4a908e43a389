/*
 * Builds a two-way table of names and values from the text of an enum declaration. Parse cuts the
 * text at commas, numbers the items and appends them in order. NameOf and ValueOf then scan that
 * list from the front, and Parse itself calls ValueOf to resolve an item defined by an earlier
 * name.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}
}  // namespace

EnumTable EnumTable::Parse(std::string_view typeName, std::string_view declaration) {
    EnumTable table;
    table.typeName_ = std::string(typeName);
    // The value for an item that gives none, one more than the item before: "A = -1, B, C = 4"
    // yields -1, 0 and 4.
    int64_t next = 0;
    size_t start = 0;
    while (start <= declaration.size()) {
        size_t comma = declaration.find(',', start);
        if (comma == std::string_view::npos) comma = declaration.size();
        std::string_view item = Trim(declaration.substr(start, comma - start));
        start = comma + 1;
        // A trailing comma leaves an empty item, which takes no number.
        if (item.empty()) continue;

        std::string_view name = item;
        int64_t value = next;
        if (size_t eq = item.find('='); eq != std::string_view::npos) {
            name = Trim(item.substr(0, eq));
            std::string expr(Trim(item.substr(eq + 1)));
            char* end = nullptr;
            const long long parsed = std::strtoll(expr.c_str(), &end, 0);
            // The number must fill the whole text: "1 << 2" stops after the 1, is then looked up
            // as a name and throws.
            if (end && *end == '\0' && !expr.empty()) {
                value = parsed;
            } else if (!table.ValueOf(expr, value)) {
                throw std::logic_error("enum " + table.typeName_ + ": cannot read the value of " + std::string(name));
            }
        }
        table.entries_.push_back({value, std::string(name)});
        next = value + 1;
    }
    return table;
}

const std::string* EnumTable::NameOf(int64_t value) const {
    for (const auto& e : entries_) {
        if (e.value == value) return &e.name;
    }
    return nullptr;
}

bool EnumTable::ValueOf(std::string_view name, int64_t& out) const {
    for (const auto& e : entries_) {
        if (e.name == name) {
            out = e.value;
            return true;
        }
    }
    return false;
}

}  // namespace engine
