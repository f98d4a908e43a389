#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// The stable 32-bit hash of a name (FNV-1a), used for animator parameters and other name ids.
constexpr int32_t HashName(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

}  // namespace engine
