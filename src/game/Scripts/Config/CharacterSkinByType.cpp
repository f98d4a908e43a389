/*
 * Binds one skin group's tab title and skin list to their content names.
 */
#include "Scripts/Config/CharacterSkinByType.h"

#include "engine/content/Fields.h"

void CharacterSkinByType::Describe(engine::Fields<CharacterSkinByType>& f) {
    f("titleLs", &CharacterSkinByType::titleLs)("skins", &CharacterSkinByType::skins);
}
