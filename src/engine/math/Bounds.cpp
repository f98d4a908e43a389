/*
 * Works on axis-aligned boxes kept as a centre and half-sizes: overlap tests, growing,
 * transforming and ray hits. Operations that join points or boxes go through the minimum and
 * maximum corners and convert back.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Fields.h"

namespace engine {

// Points on a face count as inside.
bool Bounds::Contains(const Vec3& p) const {
    const Vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    const Vec3 d = glm::abs(o.center - center);
    const Vec3 r = extents + o.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

void Bounds::Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { *this = FromMinMax(glm::min(Min(), o.Min()), glm::max(Max(), o.Max())); }

Bounds Bounds::Transformed(const Mat4& m) const {
    // The half-size of the mapped box is the absolute linear part applied to the extents.
    const Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Vec3 e{0, 0, 0};
    // Absolute values keep opposite signs from cancelling. A box with extents (1, 1, 1) turned 45
    // degrees about z gets about (1.41, 1.41, 1), so it encloses the turned box but can be larger.
    for (int col = 0; col < 3; ++col) e += glm::abs(Vec3(m[col])) * extents[col];
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Starting at 0 ignores what lies behind the origin, and an origin inside the box gives 0. The
    // result is in lengths of ray.direction.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::max();
    const Vec3 lo = Min(), hi = Max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by nearly zero; it misses unless its
        // origin lies between them.
        if (std::fabs(ray.direction[i]) < 1e-8f) {
            if (ray.origin[i] < lo[i] || ray.origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        const float inv = 1.0f / ray.direction[i];
        float t0 = (lo[i] - ray.origin[i]) * inv;
        float t1 = (hi[i] - ray.origin[i]) * inv;
        // A negative direction meets the high face first.
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

Bounds Bounds::Of(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    // Starts from a real point so that the origin is not drawn into the box.
    Vec3 lo = points[0], hi = points[0];
    for (const Vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return FromMinMax(lo, hi);
}

void Bounds::Describe(Fields<Bounds>& f) { f("center", &Bounds::center)("extents", &Bounds::extents); }

}  // namespace engine
