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
    return needUnlock && !GameManager::Instance()->data.user.inventoryData.IsSkinUnlocked(skinId);
}

void SkinConfig::OnClaimReward(int /*quantity*/) {
    InventoryData& inventory = GameManager::Instance()->data.user.inventoryData;
    inventory.UnlockSkin(skinId);
    inventory.SetCurrentSkin(*this);
    EventGlobalManager::Instance()->onChangeSkin.Invoke(this);
}

ENGINE_REGISTER(SkinConfig);
