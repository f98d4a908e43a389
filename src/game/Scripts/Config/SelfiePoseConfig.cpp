/*
 * Registers the selfie pose asset and names its fields; the like multiplier is 1 unless content
 * sets it.
 */
#include "Scripts/Config/SelfiePoseConfig.h"

#include "engine/content/Fields.h"

void SelfiePoseConfig::Describe(engine::Fields<SelfiePoseConfig>& f) {
    f("anim", &SelfiePoseConfig::anim)("icon", &SelfiePoseConfig::icon)("isSpecial", &SelfiePoseConfig::isSpecial);
    f("bonusLikeMultiplier", &SelfiePoseConfig::bonusLikeMultiplier);
}

ENGINE_REGISTER(SelfiePoseConfig);
