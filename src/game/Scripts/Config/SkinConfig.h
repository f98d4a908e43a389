#pragma once
#include <string>

#include "Scripts/Config/SkinUnlockType.h"
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Data/SkinType.h"
#include "Scripts/Rewards/IReward.h"
#include "engine/content/Asset.h"

// One skin (clothes or hair) of one character.
class SkinConfig : public engine::Asset, public IReward {
public:
    std::string skinIcon;
    SkinType skinType = SkinType::Shirt;
    // The key of the skin in the saved inventory.
    std::string skinId;
    CharacterId characterId = CharacterId::Mother;
    bool needUnlock = true;
    SkinUnlockType unlockType = SkinUnlockType::None;
    // The clothes cell shows its premium background and in-use marker.
    bool isPremium = false;

    const std::string& Icon() const override { return skinIcon; }
    // A skin that needs unlocking, while the player does not own it.
    bool CanClaim() const override;
    // Owns the skin, puts it on its character and tells the game; the quantity does not matter.
    void OnClaimReward(int quantity) override;

    static void Describe(engine::Fields<SkinConfig>& f);
};
