#pragma once
#include <string>
#include <string_view>

#include "engine/core/Enum.h"

// Text helpers for identifiers of the form prefix_content, and enum parsing that falls back to None.
class StringExtensions {
public:
    // The part before the first "_"; empty when there is none (or no text).
    static std::string GetPrefix(std::string_view text);
    static std::string GetPrefix(const char* text) { return text ? GetPrefix(std::string_view(text)) : std::string(); }
    // The part after the first "_"; empty when there is none (or no text).
    static std::string GetContent(std::string_view text);
    static std::string GetContent(const char* text) {
        return text ? GetContent(std::string_view(text)) : std::string();
    }

    // The value whose name matches the text ignoring case, else the value named "None".
    template <engine::ReflectedEnum T>
    static T ToEnum(std::string_view text) {
        for (const auto& entry : engine::EnumTableFor<T>().Entries()) {
            if (EqualsIgnoreCase(entry.name, text)) return static_cast<T>(entry.value);
        }
        return NoneOf<T>();
    }
    template <engine::ReflectedEnum T>
    static T ToEnum(const char* text) {
        return text ? ToEnum<T>(std::string_view(text)) : NoneOf<T>();
    }
    // True when ToEnum gives a value other than None.
    template <engine::ReflectedEnum T>
    static bool IsEnum(std::string_view text) {
        return ToEnum<T>(text) != NoneOf<T>();
    }
    template <engine::ReflectedEnum T>
    static bool IsEnum(const char* text) {
        return text && IsEnum<T>(std::string_view(text));
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

private:
    template <engine::ReflectedEnum T>
    static T NoneOf() {
        T none{};
        engine::EnumParse("None", none);
        return none;
    }
};
