/*
 * An asset that wraps one dictionary, from skin type to a titled group of skins.
 */
#pragma once
#include "Scripts/Config/CharacterSkinByType.h"
#include "Scripts/Utils/SerializedDictionary.h"

// A character's skins by type.
class CharacterSkinMapConfig : public engine::Asset {
public:
    // Each entry pairs a type with its tab title and its skins.
    SerializedDictionary<SkinType, CharacterSkinByType> availableSkinMap;

    static void Describe(engine::Fields<CharacterSkinMapConfig>& f);
};
