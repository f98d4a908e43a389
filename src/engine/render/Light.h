#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(LightType, int, Directional, Point, Spot)

// A light: directional along its object's forward axis, or a point or spot light with a range.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    bool castShadows = false;
    uint32_t cullingMask = 0xFFFFFFFFu;
    // A point or spot light may be kept to an area, a box round it in the world's axes (its
    // rotation does not turn the box): the room a lamp hangs in, say. It lights nothing that lies
    // wholly outside, and its light ends a little past the box's faces, so a lamp does not shine
    // through the walls into the next room and a renderer in one room is not shaded for the lamps
    // of every room around. areaCenter is the box's centre less the light's position; a size of
    // zero on any axis leaves the light unbounded.
    Vec3 areaCenter{0};
    Vec3 areaSize{0};
    // How far past the area's faces its light fades out, in metres.
    static constexpr float kAreaEdge = 0.3f;

    bool HasArea() const;
    // The area in the world, when it has one.
    Bounds Area() const;

    // Kept in the render system's set while enabled.
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Light>& f);
};

}  // namespace engine
