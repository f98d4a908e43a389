#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A polyline with a width and colour running from its start to its end, in world space or the
// object's own.
class LineView : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    // Ignored (and read as the origin) out of range.
    void SetPosition(int index, const Vec3& position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    // A point in the world, whatever space the line keeps its points in.
    Vec3 WorldPosition(int index) const;

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    // A camera-facing ribbon through its points, its width and colour blended by length.
    void AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const override;
    static void Describe(Fields<LineView>& f);
};

}  // namespace engine
