#pragma once
#include "engine/core/Math.h"
#include "engine/math/Bounds.h"

namespace engine {

// The six planes of a view volume, taken from a view-projection matrix (GL clip space), for
// testing many boxes against one view cheaply.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    // False only when the whole box lies beyond one plane (as Camera::IsVisible decides).
    bool Intersects(const Bounds& bounds) const;

private:
    // xyz the inward normal, w the offset: a point p is inside when dot(xyz, p) + w >= 0.
    Vec4 planes_[6];
};

}  // namespace engine
