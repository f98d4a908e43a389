#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The project's 32 layer names and its tags, from content (project.json).
class Layers {
public:
    static constexpr int kCount = 32;
    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // A mask with the bits of the named layers.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetNames(const std::vector<std::string>& names);
    static void Reset();

    static bool IsTag(std::string_view tag);
    static void SetTags(const std::vector<std::string>& tags);
};

}  // namespace engine
