/*
 * Lists a light's fields for content, works out its area box, and keeps it in the render system's
 * set between OnEnable and OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::Describe(Fields<Light>& f) {
    f("type", &Light::type)("color", &Light::color)("intensity", &Light::intensity)("range", &Light::range);
    f("spotAngle", &Light::spotAngle)("castShadows", &Light::castShadows)("cullingMask", &Light::cullingMask);
    f("areaCenter", &Light::areaCenter)("areaSize", &Light::areaSize);
}

bool Light::HasArea() const {
    // One axis of zero or less is enough to leave the light without an area.
    return type != LightType::Directional && areaSize.x > 0 && areaSize.y > 0 && areaSize.z > 0;
}

Bounds Light::Area() const { return Bounds(GetTransform().Position() + areaCenter, areaSize); }

void Light::OnEnable() { RenderSystem::Get().lights.Add(this); }

void Light::OnDisable() {
    // Find may give null, and there is then no set to leave.
    if (auto* sys = RenderSystem::Find()) sys->lights.Remove(this);
}

ENGINE_REGISTER(Light);

}  // namespace engine
