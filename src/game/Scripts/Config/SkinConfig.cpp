/*
 * Lets a skin act as a reward: it can be claimed while locked and not owned, and claiming changes
 * the player's inventory before listeners hear of it.
 */
#include "Scripts/Config/SkinConfig.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void SkinConfig::Describe(engine::Fields<SkinConfig>& f) {
    f("skinType", &SkinConfig::skinType)("skinId", &SkinConfig::skinId)("characterId", &SkinConfig::characterId);
    f("needUnlock", &SkinConfig::needUnlock)("unlockType", &SkinConfig::unlockType);
    f("isPremium", &SkinConfig::isPremium)("skinIcon", &SkinConfig::skinIcon);
}

bool SkinConfig::CanClaim() const {
    const GameManager* gm = GameManager::Instance();
    // Without a game manager, or for a skin that needs no unlocking, the answer is false.
    return gm && needUnlock && !gm->data.user.inventoryData.IsSkinUnlocked(skinId);
}

void SkinConfig::OnClaimReward(int /*quantity*/) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    InventoryData& inventory = gm->data.user.inventoryData;
    inventory.UnlockSkin(skinId);
    inventory.SetCurrentSkin(*this);
    // Comes last, so listeners find the skin already owned and worn.
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onChangeSkin.Invoke(this);
}

ENGINE_REGISTER(SkinConfig);
