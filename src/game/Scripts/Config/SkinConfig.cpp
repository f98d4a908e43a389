#include "Scripts/Config/SkinConfig.h"

#include "engine/content/Fields.h"

void SkinConfig::Describe(engine::Fields<SkinConfig>& f) {
    f("skinType", &SkinConfig::skinType)("skinId", &SkinConfig::skinId)("characterId", &SkinConfig::characterId);
    f("needUnlock", &SkinConfig::needUnlock)("unlockType", &SkinConfig::unlockType);
    f("isPremium", &SkinConfig::isPremium);
}

ENGINE_REGISTER(SkinConfig);
