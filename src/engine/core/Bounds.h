/*
 * Box tests and growth for an axis-aligned box. Corners are computed from centre and half-size on
 * demand, so growing works out new corners and rebuilds the box.
 */
#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half-size.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    Bounds() = default;
    // Takes the full size: a size of 4 gives extents of 2.
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(const Vec3& p) const {
        const Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    // Boxes overlap when, on each axis, the centres are no further apart than the summed
    // half-sizes; touching counts.
    bool Intersects(const Bounds& o) const {
        const Vec3 d = glm::abs(center - o.center);
        const Vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, Min(), Max()); }
    // A default box is a point at the origin, so growing one keeps the origin inside.
    void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) { *this = FromMinMax(glm::min(Min(), b.Min()), glm::max(Max(), b.Max())); }
};

}  // namespace engine
