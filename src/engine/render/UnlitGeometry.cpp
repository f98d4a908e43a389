/*
 * Builds world-space triangles for ribbons and discs that face a given camera, appending them to
 * one vertex list. AddTaperedRibbon works out widths and colours from Fractions and passes them to
 * AddRibbon, which finds a sideways direction at each point before it joins neighbours with quads.
 * The results depend on the camera's pose, so they suit only the view they were built for.
 */
#include "engine/render/UnlitGeometry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void UnlitGeometry::AddTaperedRibbon(std::span<const Vec3> points, float startWidth, float endWidth,
                                     const Vec4& startColor, const Vec4& endColor, const Camera& camera) {
    const std::vector<float> at = Fractions(points);
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Points at distances 0, 1 and 4 have fractions 0, 0.25 and 1, so a width going from 1 to
        // 0 becomes 1, 0.75 and 0.
        ribbon.push_back({points[i], glm::mix(startWidth, endWidth, at[i]), glm::mix(startColor, endColor, at[i])});
    }
    AddRibbon(ribbon, camera);
}

void UnlitGeometry::AddRibbon(std::span<const RibbonPoint> points, const Camera& camera) {
    const size_t n = points.size();
    if (n < 2) return;
    const Transform& eye = camera.GetTransform();
    sides_.resize(n);
    // Stands in as the side while the strip's first points run straight at the eye.
    Vec3 last = eye.Up();
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction between both neighbours, which smooths the corner; the
        // two ends use their single segment.
        const Vec3 along = points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // An orthographic camera sees along parallel rays, so its position plays no part.
        const Vec3 toEye = camera.orthographic ? -eye.Forward() : eye.Position() - points[i].position;
        const Vec3 side = glm::cross(along, toEye);
        const float length = glm::length(side);
        // Where the strip runs straight at the eye it keeps the last good side.
        if (length > 1e-6f) last = side / length;
        sides_[i] = last;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const RibbonPoint& a = points[i];
        const RibbonPoint& b = points[i + 1];
        const Vec3 a0 = a.position - sides_[i] * (a.width * 0.5f), a1 = a.position + sides_[i] * (a.width * 0.5f);
        const Vec3 b0 = b.position - sides_[i + 1] * (b.width * 0.5f),
                   b1 = b.position + sides_[i + 1] * (b.width * 0.5f);
        // Neighbouring quads use the same side and width at their shared point, so the strip has
        // no gaps at its bends.
        vertices_.insert(vertices_.end(), {{a0, a.color}, {a1, a.color}, {b1, b.color}});
        vertices_.insert(vertices_.end(), {{a0, a.color}, {b1, b.color}, {b0, b.color}});
    }
    ++ribbons_;
}

void UnlitGeometry::AddDisc(const Vec3& centre, float radius, const Vec4& color, const Camera& camera) {
    const Transform& eye = camera.GetTransform();
    const Vec3 right = eye.Right() * radius, up = eye.Up() * radius;
    const Vertex a{centre - right - up, color, {-1, -1}}, b{centre + right - up, color, {1, -1}};
    const Vertex c{centre + right + up, color, {1, 1}}, d{centre - right + up, color, {-1, 1}};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    ++discs_;
}

std::vector<float> UnlitGeometry::Fractions(std::span<const Vec3> points) {
    std::vector<float> out(points.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
        out[i] = total;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        if (total > 1e-6f) {
            out[i] /= total;
        } else {
            // Without length the points are spread by count: three in one place get 0, 0.5 and 1.
            out[i] = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
        }
    }
    return out;
}

void UnlitGeometry::Clear() {
    vertices_.clear();
    ribbons_ = 0;
    discs_ = 0;
}

}  // namespace engine
