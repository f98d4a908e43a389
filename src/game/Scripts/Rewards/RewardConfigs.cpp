/*
 * Pays out three kinds of reward and binds their fields to content: money and stars are added
 * through the game manager, while a prop is a flag in the user's inventory data, which CanClaim
 * reads back so that an unlocked prop is refused.
 */
#include "Scripts/Rewards/RewardConfigs.h"

#include "Scripts/GameManager.h"
#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Fields.h"

// Rewards can be claimed by code that runs while the game quits; without a game manager there is
// nothing to give them to.
void MoneyConfig::OnClaimReward(int quantity) {
    if (GameManager* gm = GameManager::Instance()) gm->AddMoney(quantity, position, true);
}

void StarConfig::OnClaimReward(int quantity) {
    if (GameManager* gm = GameManager::Instance()) gm->AddStar(quantity, "Quest", true);
}

bool PropConfig::CanClaim() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    const bool* unlocked = gm->data.user.inventoryData.propUnlockedMap.Find(id);
    // A prop without an entry and one stored as false are both claimable; a stored true alone
    // refuses.
    return !(unlocked && *unlocked);
}

void PropConfig::OnClaimReward(int /*quantity*/) {
    // Written without asking CanClaim; a repeated claim stores the same true again.
    if (GameManager* gm = GameManager::Instance()) gm->data.user.inventoryData.propUnlockedMap[id] = true;
}

void MoneyConfig::Describe(engine::Fields<MoneyConfig>& f) {
    f("icon", &MoneyConfig::icon)("position", &MoneyConfig::position);
}
void StarConfig::Describe(engine::Fields<StarConfig>& f) { f("icon", &StarConfig::icon); }
void PropConfig::Describe(engine::Fields<PropConfig>& f) { f("icon", &PropConfig::icon)("id", &PropConfig::id); }
void RewardData::Describe(engine::Fields<RewardData>& f) {
    f("reward", &RewardData::reward)("quantity", &RewardData::quantity);
}

ENGINE_REGISTER(MoneyConfig);
ENGINE_REGISTER(StarConfig);
ENGINE_REGISTER(PropConfig);
