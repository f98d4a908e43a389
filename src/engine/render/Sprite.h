#pragma once
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// A picture for the UI: a whole image, or a rectangle of an atlas image, with a pivot and the
// borders a sliced image keeps unscaled. In content {"type": "Sprite", "texture": "sprites/x.png",
// "rect": [x, y, w, h], "border": [left, bottom, right, top]}, in pixels from the image's
// lower-left corner; a zero rect is the whole image.
class Sprite : public Asset {
public:
    // The bundle bare sprite names are looked up in ("money" is "sprites/sprites.json#money").
    static constexpr const char* kSheet = "sprites/sprites.json";

    // An image file or Texture asset path.
    std::string texture;
    Vec4 rect{0};
    // Fractions of the rect.
    Vec2 pivot{0.5f, 0.5f};
    Vec4 border{0};

    // Loaded with the sprite; null for a sprite made in code without one.
    Texture* GetTexture() const { return texture_; }
    void SetTexture(Texture* t) { texture_ = t; }
    // The rect in pixels as (x, y, width, height) (the whole texture for a zero rect).
    Vec4 PixelRect() const;
    // The rect in texture fractions, v up, as (x, y, width, height).
    Vec4 UvRect() const;
    bool HasBorder() const { return border != Vec4(0); }

    // The sprite a content name means: a bare name in the sprite sheet, a sprite asset path
    // ("ui/icons.json#star"), or an image file shown whole. Null (with a warning) otherwise.
    static Sprite* Find(std::string_view name);

    void OnLoaded() override;
    static void Describe(Fields<Sprite>& f);

private:
    Texture* texture_ = nullptr;
};

}  // namespace engine
