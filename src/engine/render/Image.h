#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Pixels read back from a render target: 8-bit RGBA rows, bottom row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    bool Empty() const { return width == 0 || height == 0; }
    // The pixel as 0xRRGGBBAA.
    uint32_t Pixel(int x, int y) const;
};

}  // namespace engine
