/*
 * Registers the skin map asset and binds its single dictionary to the content.
 */
#include "Scripts/Config/CharacterSkinMapConfig.h"

#include "engine/content/Fields.h"

void CharacterSkinMapConfig::Describe(engine::Fields<CharacterSkinMapConfig>& f) {
    f("availableSkinMap", &CharacterSkinMapConfig::availableSkinMap);
}

ENGINE_REGISTER(CharacterSkinMapConfig);
