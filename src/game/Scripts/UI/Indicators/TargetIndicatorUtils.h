#pragma once
#include "engine/core/Math.h"

// Where an off-screen target's edge arrow goes and which way it points.
struct TargetIndicatorUtils {
    // The point on the rectangle (centre `center`, half-extents `bound`) in the direction of the
    // screen point `screenPos`, and that direction's angle in radians. A point behind the camera
    // (negative depth) is mirrored first, as its projection lands on the opposite side.
    static void GetArrowIndicatorPositionAndAngle(const engine::Vec3& screenPos, const engine::Vec3& center,
                                                  const engine::Vec3& bound, engine::Vec3& position, float& angle);
};
