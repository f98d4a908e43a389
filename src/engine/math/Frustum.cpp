#include "engine/math/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others (-w <= x, y, z <= w).
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const Vec4 planes[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(Vec3(planes[i]));
        planes_[i] = length > 0 ? planes[i] / length : planes[i];
    }
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vec4& p : planes_) {
        const Vec3 n(p);
        // The box's corner farthest along the normal decides.
        if (glm::dot(n, b.center) + glm::dot(glm::abs(n), b.extents) + p.w < 0) return false;
    }
    return true;
}

}  // namespace engine
