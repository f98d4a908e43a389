#pragma once
#include "engine/core/Math.h"

namespace engine {

// What the UI needs of a camera: world canvases are hit-tested and converted through it. The
// render layer's camera implements it.
class ScreenCamera {
public:
    virtual ~ScreenCamera() = default;
    // Screen pixels (from the bottom-left) and the depth in front of the camera.
    virtual Vec3 WorldToScreenPoint(const Vec3& world) const = 0;
    // The ray from the camera through a screen point.
    virtual void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const = 0;
};

}  // namespace engine
