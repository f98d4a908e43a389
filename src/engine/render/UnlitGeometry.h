#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;

// The unlit triangles of one camera's frame, in world space: lines, trails, particles and
// whatever else a renderer kind builds in Renderer::AddUnlitGeometry. Drawn blended after the
// see-through meshes, in the order they were added, in one batch.
class UnlitGeometry {
public:
    struct Vertex {
        Vec3 position;
        Vec4 color;
        // A disc's corner (each axis -1 or 1; the shader rounds it off); zero on a flat strip.
        Vec2 corner{0};
    };
    struct RibbonPoint {
        Vec3 position;
        float width = 0;
        Vec4 color{1};
    };

    // A flat strip through the points, turned about its length to face the camera.
    void AddRibbon(std::span<const RibbonPoint> points, const Camera& camera);
    // A strip through the points whose width and colour run from the first values at the start to
    // the second at the end, by length along it.
    void AddTaperedRibbon(std::span<const Vec3> points, float startWidth, float endWidth, const Vec4& startColor,
                          const Vec4& endColor, const Camera& camera);
    // A round spot of the given radius facing the camera.
    void AddDisc(const Vec3& centre, float radius, const Vec4& color, const Camera& camera);

    // How far along a polyline each point lies, 0..1 (by length; by count when it has none).
    static std::vector<float> Fractions(std::span<const Vec3> points);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    int Ribbons() const { return ribbons_; }
    int Discs() const { return discs_; }
    bool Empty() const { return vertices_.empty(); }
    void Clear();

private:
    std::vector<Vertex> vertices_;
    std::vector<Vec3> sides_;
    int ribbons_ = 0;
    int discs_ = 0;
};

}  // namespace engine
