#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind a moving object: a point each time it has moved minVertexDistance,
// dropped once older than `time` seconds. Points are taken after OnLateUpdate.
class TrailView : public Renderer {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool emitting = true;

    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    Vec3 GetPosition(int index) const;
    void Clear() { points_.clear(); }
    // Takes a point if the object moved far enough, and drops points that are too old.
    void Sample(double now);

    Bounds WorldBounds() const override;
    // A camera-facing ribbon from the object back through its points, newest first.
    void AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<TrailView>& f);

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::vector<Point> points_;
};

}  // namespace engine
