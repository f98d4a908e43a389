/*
 * Follows the line from the centre to the left or right side, then moves to the top or bottom if
 * that point lies beyond it.
 */
#include "Scripts/UI/Indicators/TargetIndicatorUtils.h"

#include <cmath>

void TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(const engine::Vec3& screenPos, const engine::Vec3& center,
                                                             const engine::Vec3& bound, engine::Vec3& position,
                                                             float& angle) {
    engine::Vec3 v = screenPos - center;
    if (v.z < 0) v = -v;
    angle = std::atan2(v.y, v.x);
    const float m = std::tan(angle);
    float x = v.x > 0 ? bound.x : -bound.x;
    float y = x * m;
    // With bound (400, 200) and slope 1, y = 400 is too high, so the point becomes (200, 200).
    if (y > bound.y) {
        y = bound.y;
        x = bound.y / m;
    } else if (y < -bound.y) {
        y = -bound.y;
        x = -bound.y / m;
    }
    position = center + engine::Vec3(x, y, 0);
}
