#pragma once
#include <string>

#include "Scripts/Config/SkinUnlockType.h"
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Data/SkinType.h"
#include "engine/content/Asset.h"

// One skin (clothes or hair) of one character.
class SkinConfig : public engine::Asset {
public:
    SkinType skinType = SkinType::Shirt;
    // The key of the skin in the saved inventory.
    std::string skinId;
    CharacterId characterId = CharacterId::Mother;
    bool needUnlock = true;
    SkinUnlockType unlockType = SkinUnlockType::None;
    // The clothes cell shows its premium background and in-use marker.
    bool isPremium = false;

    static void Describe(engine::Fields<SkinConfig>& f);
};
