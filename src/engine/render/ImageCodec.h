#pragma once
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// Decodes a PNG or JPEG file's bytes into 8-bit RGBA, bottom row first as textures want them.
// False with the reason in `error` when the bytes are not an image stb_image can read.
bool DecodeImage(std::string_view bytes, Image& out, std::string& error);

}  // namespace engine
