#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Names and values of an enum declared with ENGINE_ENUM, in declaration order.
class EnumTable {
public:
    struct Entry {
        int64_t value;
        std::string name;
    };
    // Reads the declaration text "A = -1, B, C = 4" as the compiler numbers it.
    static EnumTable Parse(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The name of the first entry with that value; null when there is none.
    const std::string* NameOf(int64_t value) const;
    bool ValueOf(std::string_view name, int64_t& out) const;

private:
    std::string typeName_;
    std::vector<Entry> entries_;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumTableOf(e) } -> std::same_as<const EnumTable&>;
};

template <ReflectedEnum E>
const EnumTable& EnumTableFor() {
    return EnumTableOf(E{});
}

// The enumerator's name, or its number as text when it has none.
template <ReflectedEnum E>
std::string EnumName(E e) {
    const auto* name = EnumTableFor<E>().NameOf(static_cast<int64_t>(e));
    return name ? *name : std::to_string(static_cast<int64_t>(e));
}

// Parses an enumerator name exactly (no fallback: an unknown name is false).
template <ReflectedEnum E>
bool EnumParse(std::string_view text, E& out) {
    int64_t v = 0;
    if (!EnumTableFor<E>().ValueOf(text, v)) return false;
    out = static_cast<E>(v);
    return true;
}

template <ReflectedEnum E>
bool EnumIsDefined(int64_t value) {
    return EnumTableFor<E>().NameOf(value) != nullptr;
}

template <ReflectedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& entry : EnumTableFor<E>().Entries()) out.push_back(static_cast<E>(entry.value));
    return out;
}

}  // namespace engine

// Declares `enum class Name : Under { ... }` together with its table of names, found by
// argument-dependent lookup. Values may be integer literals or earlier enumerators.
#define ENGINE_ENUM(Name, Under, ...)                                                   \
    enum class Name : Under { __VA_ARGS__ };                                            \
    inline const ::engine::EnumTable& EnumTableOf(Name) {                               \
        static const ::engine::EnumTable table = ::engine::EnumTable::Parse(#Name, #__VA_ARGS__); \
        return table;                                                                   \
    }

// The same for an enum declared inside a class.
#define ENGINE_NESTED_ENUM(Name, Under, ...)                                            \
    enum class Name : Under { __VA_ARGS__ };                                            \
    friend const ::engine::EnumTable& EnumTableOf(Name) {                               \
        static const ::engine::EnumTable table = ::engine::EnumTable::Parse(#Name, #__VA_ARGS__); \
        return table;                                                                   \
    }
