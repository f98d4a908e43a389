/*
 * Decodes image bytes through stb_image and copies the rows, bottom first, into an Image.
 */
#include "engine/render/ImageCodec.h"

#include <stb_image.h>

#include <cstring>

namespace engine {

bool DecodeImage(std::string_view bytes, Image& out, std::string& error) {
    if (bytes.empty()) {
        error = "the file is empty";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument asks for 4 channels whatever the file holds, so rows are always w * 4
    // bytes.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        error = std::string("not a readable PNG or JPEG (") + (why ? why : "unknown") + ")";
        return false;
    }
    out = Image(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    // stb gives the top row first; flipping here keeps stb's global flip setting untouched.
    for (int y = 0; y < h; ++y) {
        // With 3 rows, row 0 lands in row 2.
        std::memcpy(out.rgba.data() + static_cast<size_t>(h - 1 - y) * row, data + static_cast<size_t>(y) * row, row);
    }
    // The pixels were copied, so stb's own buffer is released here.
    stbi_image_free(data);
    return true;
}

}  // namespace engine
