#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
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

    // Kept in the render system's set while enabled.
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Light>& f);
};

}  // namespace engine
