#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class UiImage;

// The part of a sprite an image mesh needs: where it lies in its texture (fractions, v up), its
// size in pixels and its slicing borders in pixels (left, bottom, right, top).
struct SpriteFrame {
    Rect uv{0, 0, 1, 1};
    Vec2 pixelSize{0};
    Vec4 border{0};
};

// The triangles a UiImage draws, in its rect's space with texture coordinates (v up): the whole
// sprite stretched (simple), its corners kept at their pixel size and edges stretched between
// (sliced), repeated at its pixel size (tiled), or the part its fill shows (filled). A rect unit
// is a sprite pixel. Kept apart from drawing so the shapes can be checked headless.
class UiImageMesh {
public:
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    void Clear();
    bool Empty() const { return indices.empty(); }
    // The frame of a sprite given as its texture fractions and pixel rects, each (x, y, w, h).
    static SpriteFrame Frame(Vec4 uv, Vec4 pixels, Vec4 border) {
        return {{uv.x, uv.y, uv.z, uv.w}, {pixels.z, pixels.w}, border};
    }
    // Builds the image's mesh over `rect` with the sprite's frame (null: no sprite, uvs span 0..1).
    void Build(const UiImage& image, const Rect& rect, const SpriteFrame* sprite);

    // The outline of a radial fill, in rect space: the sector's centre, then its edge along the
    // rect's border. Radial360 turns about the centre from the bottom, right, top or left;
    // Radial180 about the middle of the bottom, left, top or right edge; Radial90 about the
    // lower-left, upper-left, upper-right or lower-right corner.
    static std::vector<Vec2> RadialOutline(const Rect& r, int method, int origin, bool clockwise, float degrees);

private:
    void Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi);
    void Fan(const std::vector<Vec2>& points, const Rect& rect, const Rect& uv);
    void Sliced(const Rect& r, const Rect& uv, Vec4 border, Vec2 pixelSize);
    void Tiled(const Rect& r, const Rect& uv, Vec2 tile);
};

}  // namespace engine
