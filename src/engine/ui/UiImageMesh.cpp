/*
 * Turns an image's settings, its rect and a sprite frame into triangles with matching texture
 * coordinates. Build drops the previous mesh, fits the rect to the sprite's aspect if asked and
 * chooses a shape by image type. Each shape ends in Quad or Fan, which append to the same arrays
 * and number their indices from the current vertex count, so pieces can be added one after
 * another. Sliced and tiled images lacking the sprite data they need fall back to one stretched
 * quad.
 */
#include "engine/ui/UiImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiImage.h"

namespace engine {

namespace {

// So a tiny tile on a huge rect cannot make millions of quads.
constexpr int kMaxTiles = 4096;

// Maps fractions to a point in a rect. Using the same fractions on the drawn rect and on the uvs
// cuts both at the same place.
Vec2 Lerp(const Rect& r, Vec2 f) { return {r.x + r.width * f.x, r.y + r.height * f.y}; }

}  // namespace

void UiImageMesh::Clear() {
    positions.clear();
    uvs.clear();
    indices.clear();
}

// Pieces without area are dropped here, so callers may pass a zero border or an empty fill
// unchecked.
void UiImageMesh::Quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const auto base = static_cast<uint32_t>(positions.size());
    // Corners run lower-left, upper-left, upper-right, lower-right; the uvs must keep this order,
    // and the two triangles share the diagonal from base to base + 2.
    positions.insert(positions.end(), {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}});
    uvs.insert(uvs.end(), {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Each point takes its uv from its place in the rect, so the sprite is cut by the outline, not
// squeezed into it. The first point must see every outline edge, as all triangles start there.
void UiImageMesh::Fan(const std::vector<Vec2>& points, const Rect& rect, const Rect& uv) {
    if (points.size() < 3 || rect.width <= 0 || rect.height <= 0) return;
    const auto base = static_cast<uint32_t>(positions.size());
    for (const Vec2& p : points) {
        positions.push_back(p);
        uvs.push_back(Lerp(uv, {(p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height}));
    }
    // A fan from the first point: exact edges, and no fringe between a sector's triangles.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

void UiImageMesh::Sliced(const Rect& r, const Rect& uv, Vec4 border, Vec2 pixelSize) {
    float left = border.x, bottom = border.y, right = border.z, top = border.w;
    // A rect too small for its borders shrinks them in proportion, as the corners must still meet.
    if (left + right > r.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column vanishes.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[] = {r.x, r.x + left, r.Max().x - right, r.Max().x};
    const float ys[] = {r.y, r.y + bottom, r.Max().y - top, r.Max().y};
    // Texture units per sprite pixel. The uv cuts below use the unshrunk borders, so a shrunk
    // corner still shows its whole artwork. With uv width 0.5 over 100 pixels, a border of 20
    // takes 0.1.
    const float du = pixelSize.x > 0 ? uv.width / pixelSize.x : 0, dv = pixelSize.y > 0 ? uv.height / pixelSize.y : 0;
    const float us[] = {uv.x, uv.x + border.x * du, uv.Max().x - border.z * du, uv.Max().x};
    const float vs[] = {uv.y, uv.y + border.y * dv, uv.Max().y - border.w * dv, uv.Max().y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i)
            Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
    }
}

void UiImageMesh::Tiled(const Rect& r, const Rect& uv, Vec2 tile) {
    if (tile.x <= 0 || tile.y <= 0) {
        Quad(r.Min(), r.Max(), uv.Min(), uv.Max());
        return;
    }
    const float cols = std::ceil(r.width / tile.x), rows = std::ceil(r.height / tile.y);
    // Growing both sides by the root of the excess keeps the tile's proportions: 128 by 128 tiles
    // are four times the limit, so the tile doubles and 64 by 64 remain.
    if (cols * rows > kMaxTiles) tile *= std::sqrt(cols * rows / kMaxTiles);
    // The small tolerance keeps rounding in the running sum from adding a sliver of a row at the
    // end; the column loop does the same.
    for (float y = r.y; y < r.Max().y - 1e-4f; y += tile.y) {
        const float h = std::min(tile.y, r.Max().y - y);
        for (float x = r.x; x < r.Max().x - 1e-4f; x += tile.x) {
            const float w = std::min(tile.x, r.Max().x - x);
            // The last row and column show the part of the sprite that fits.
            Quad({x, y}, {x + w, y + h}, uv.Min(), {uv.x + uv.width * w / tile.x, uv.y + uv.height * h / tile.y});
        }
    }
}

void UiImageMesh::Build(const UiImage& image, const Rect& rect, const SpriteFrame* sprite) {
    Clear();
    if (rect.width <= 0 || rect.height <= 0) return;
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    const Rect px = sprite ? Rect{0, 0, sprite->pixelSize.x, sprite->pixelSize.y} : Rect{};
    Rect r = rect;
    if (image.preserveAspect && px.width > 0 && px.height > 0 &&
        (image.type == ImageType::Simple || image.type == ImageType::Filled)) {
        // The smaller ratio makes the sprite fit both ways. A 50 by 50 sprite in a 200 by 100 rect
        // gets k = 2, so it is drawn 100 by 100, moved in by 50 on the left.
        const float k = std::min(r.width / px.width, r.height / px.height);
        const Vec2 size(px.width * k, px.height * k);
        r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
    }
    switch (image.type) {
        case ImageType::Sliced:
            if (sprite && sprite->border != Vec4(0)) {
                Sliced(r, uv, sprite->border, px.Size());
                return;
            }
            break;
        case ImageType::Tiled:
            if (sprite) {
                Tiled(r, uv, px.Size());
                return;
            }
            break;
        case ImageType::Filled: {
            const float amount = image.FillAmount();
            if (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical) {
                const bool horizontal = image.fillMethod == FillMethod::Horizontal;
                const bool fromFar = image.fillOrigin == 1;
                Vec2 lo(0), hi(1);
                // References into lo and hi let one branch serve both axes. At amount 0.25 from
                // the far side, a becomes 0.75 and the last quarter of both rect and uvs is shown.
                float& a = horizontal ? lo.x : lo.y;
                float& b = horizontal ? hi.x : hi.y;
                if (fromFar) {
                    a = 1 - amount;
                } else {
                    b = amount;
                }
                Quad(Lerp(r, lo), Lerp(r, hi), Lerp(uv, lo), Lerp(uv, hi));
                return;
            }
            // A zero sweep would still give an outline of three points, and Fan would add a
            // triangle without area, leaving the mesh not Empty.
            if (image.FilledDegrees() <= 0) return;
            Fan(RadialOutline(r, static_cast<int>(image.fillMethod), image.fillOrigin, image.fillClockwise,
                              image.FilledDegrees()),
                r, uv);
            return;
        }
        default:
            break;
    }
    // Simple images end here, as do the sliced and tiled cases that broke out above.
    Quad(r.Min(), r.Max(), uv.Min(), uv.Max());
}

std::vector<Vec2> UiImageMesh::RadialOutline(const Rect& r, int method, int origin, bool clockwise, float degrees) {
    // Wraps any origin into 0..3, negatives included (-1 becomes 3, 5 becomes 1), so the tables
    // below are not overrun.
    origin = ((origin % 4) + 4) % 4;
    Vec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    float start = 0;
    if (method == static_cast<int>(FillMethod::Radial360)) {
        // Angles are in degrees, counter-clockwise from the right, so -90 points down.
        static constexpr float kStart[] = {-90, 0, 90, 180};
        start = kStart[origin];
    } else if (method == static_cast<int>(FillMethod::Radial180)) {
        static constexpr float kInward[] = {90, 0, -90, 180};
        const Vec2 mids[] = {{centre.x, r.y}, {r.x, centre.y}, {centre.x, r.Max().y}, {r.Max().x, centre.y}};
        centre = mids[origin];
        // The sweep starts along the edge and passes through the inward direction halfway. From
        // the bottom edge, clockwise starts at 180 (left) and reaches 0 (right) after a full 180.
        start = kInward[origin] + (clockwise ? 90.0f : -90.0f);
    } else {
        static constexpr float kInward[] = {45, -45, -135, 135};
        const Vec2 corners[] = {r.Min(), {r.x, r.Max().y}, r.Max(), {r.Max().x, r.y}};
        centre = corners[origin];
        // From the lower-left corner, clockwise starts at 90, up the left edge, and ends at 0
        // along the bottom.
        start = kInward[origin] + (clockwise ? 45.0f : -45.0f);
    }
    const float turn = clockwise ? -1.0f : 1.0f;
    std::vector<Vec2> out{centre};
    // Steps are at most one degree, and both ends are included: 90 degrees gives 91 border points
    // after the centre.
    const int steps = std::max(1, static_cast<int>(std::ceil(degrees)));
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(start + turn * degrees * static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 d(std::cos(a), std::sin(a));
        // How far the ray from the centre runs before it leaves the rect.
        float t = 1e9f;
        // The nearest side in the ray's direction wins; components close to zero are skipped, as
        // they would divide by almost nothing. From the middle of a 200 by 100 rect at 45 degrees,
        // the right side is about 141 away and the top about 71, so the ray stops at the top.
        if (d.x > 1e-6f) t = std::min(t, (r.Max().x - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.Max().y - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - centre.y) / d.y);
        // A centre lying on the border can give a distance of zero or, by rounding, just below;
        // the clamp keeps the point from going backwards.
        out.push_back(centre + d * std::max(t, 0.0f));
    }
    return out;
}

}  // namespace engine
