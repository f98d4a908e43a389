#include "engine/render/Light.h"

#include "engine/content/Fields.h"

namespace engine {

void Light::Describe(Fields<Light>& f) {
    f("type", &Light::type)("color", &Light::color)("intensity", &Light::intensity)("range", &Light::range);
    f("spotAngle", &Light::spotAngle)("castShadows", &Light::castShadows)("cullingMask", &Light::cullingMask);
}

ENGINE_REGISTER(Light);

}  // namespace engine
