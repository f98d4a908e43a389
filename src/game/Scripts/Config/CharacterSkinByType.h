#pragma once
#include <vector>

#include "Scripts/Config/SkinConfig.h"
#include "engine/platform/Localization.h"

// The skins of one type of a character, under a tab title.
struct CharacterSkinByType {
    engine::LocalizedString titleLs;
    std::vector<SkinConfig*> skins;

    static void Describe(engine::Fields<CharacterSkinByType>& f);
};
