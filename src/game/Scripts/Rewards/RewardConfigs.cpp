#include "Scripts/Rewards/RewardConfigs.h"

#include "Scripts/GameManager.h"
#include "Scripts/Rewards/RewardData.h"
#include "engine/content/Fields.h"

void MoneyConfig::OnClaimReward(int quantity) { GameManager::Instance()->AddMoney(quantity, position, true); }

void StarConfig::OnClaimReward(int quantity) { GameManager::Instance()->AddStar(quantity, "Quest", true); }

bool PropConfig::CanClaim() const {
    const bool* unlocked = GameManager::Instance()->data.user.inventoryData.propUnlockedMap.Find(id);
    return !(unlocked && *unlocked);
}

void PropConfig::OnClaimReward(int /*quantity*/) {
    GameManager::Instance()->data.user.inventoryData.propUnlockedMap[id] = true;
}

void MoneyConfig::Describe(engine::Fields<MoneyConfig>& f) { f("icon", &MoneyConfig::icon)("position", &MoneyConfig::position); }
void StarConfig::Describe(engine::Fields<StarConfig>& f) { f("icon", &StarConfig::icon); }
void PropConfig::Describe(engine::Fields<PropConfig>& f) { f("icon", &PropConfig::icon)("id", &PropConfig::id); }
void RewardData::Describe(engine::Fields<RewardData>& f) {
    f("reward", &RewardData::reward)("quantity", &RewardData::quantity);
}

ENGINE_REGISTER(MoneyConfig);
ENGINE_REGISTER(StarConfig);
ENGINE_REGISTER(PropConfig);
