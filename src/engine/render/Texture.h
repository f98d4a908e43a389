#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/Image.h"

namespace engine {

ENGINE_ENUM(FilterMode, int, Point, Bilinear, Trilinear)
ENGINE_ENUM(TextureWrapMode, int, Repeat, Clamp, Mirror)

// An image for the GPU: a PNG or JPEG under the content folder ({"type": "Texture", "file":
// "sprites/money.png"}), decoded when it loads, with how it is sampled. An image file named
// where a texture is wanted is loaded as a texture with the default settings.
class Texture : public Asset {
public:
    // The image's content path.
    std::string file;
    FilterMode filterMode = FilterMode::Trilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool mipmaps = true;

    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    // RGBA rows, bottom first.
    const Image& Pixels() const { return pixels_; }
    // Replaces the pixels; GPU copies follow on their next use.
    void SetPixels(Image image);
    // Grows with every change of the pixels.
    uint64_t Version() const { return version_; }

    static std::unique_ptr<Texture> FromImage(std::string name, Image image);
    // The texture a content name means: an image file's path ("models/skin.png") or a Texture
    // asset's path. Null (with a warning) when there is no runtime, or the name reads as neither.
    static Texture* Find(std::string_view name);
    // As Find, but broken or missing content throws ContentError naming the file.
    static Texture* Load(std::string_view name);
    // Whether the name ends as an image file does (.png, .jpg, .jpeg).
    static bool IsImagePath(std::string_view name);

    void OnLoaded() override;
    static void Describe(Fields<Texture>& f);

private:
    Image pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
