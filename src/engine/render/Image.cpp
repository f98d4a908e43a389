/*
 * Reads one pixel from an Image, packed with red in the top byte; coordinates outside the image
 * give 0.
 */
#include "engine/render/Image.h"

#include <cstddef>

namespace engine {

uint32_t Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
           static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
}

}  // namespace engine
