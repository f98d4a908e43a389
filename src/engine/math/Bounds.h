#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/math/Ray.h"

namespace engine {

template <class T>
class Fields;

// An axis-aligned box given by its centre and half-size.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vec3& min, const Vec3& max) { return Bounds((min + max) * 0.5f, max - min); }
    // The smallest box holding the points (an empty box at the origin for none).
    static Bounds Of(const std::vector<Vec3>& points);

    Vec3 Size() const { return extents * 2.0f; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    bool Contains(const Vec3& p) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to hold the point (or the other box).
    void Encapsulate(const Vec3& p);
    void Encapsulate(const Bounds& other);
    // The box that holds this one after the transform (corners mapped, then boxed again).
    Bounds Transformed(const Mat4& m) const;
    // The distance along the ray to where it enters the box (0 when it starts inside).
    std::optional<float> IntersectRay(const Ray& ray) const;
    bool operator==(const Bounds&) const = default;

    static void Describe(Fields<Bounds>& f);
};

}  // namespace engine
