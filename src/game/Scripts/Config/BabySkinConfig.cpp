/*
 * Binds the baby skin's two switches on top of the fields inherited from SkinConfig.
 */
#include "Scripts/Config/BabySkinConfig.h"

#include "engine/content/Fields.h"

void BabySkinConfig::Describe(engine::Fields<BabySkinConfig>& f) {
    f.Inherit<SkinConfig>();
    f("bigDiaper", &BabySkinConfig::bigDiaper)("turnOffHair", &BabySkinConfig::turnOffHair);
}

ENGINE_REGISTER(BabySkinConfig);
