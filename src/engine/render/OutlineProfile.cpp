/*
 * Registers the asset type whose colour and width replace an Outline's own when set.
 */
#include "engine/render/OutlineProfile.h"

#include "engine/content/Fields.h"

namespace engine {

void OutlineProfile::Describe(Fields<OutlineProfile>& f) {
    f.Inherit<Asset>();
    f("color", &OutlineProfile::color)("width", &OutlineProfile::width);
}

ENGINE_REGISTER(OutlineProfile);

}  // namespace engine
