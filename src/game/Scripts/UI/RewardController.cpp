#include "Scripts/UI/RewardController.h"

#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void MoneyClaimFx::ClaimMoney(int value, const std::string& /*position*/) {
    ++claims;
    lastValue = value;
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->OnMoneyChange.Invoke(true);
}

void StarClaimFx::ClaimStar(int value, const std::string& /*position*/) {
    if (value <= 0) return;
    ++claims;
    lastValue = value;
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->onStarCollected.Invoke();
}

bool RewardController::ClaimMoney(int value, const std::string& position) {
    if (!moneyClaimFx) return false;
    moneyClaimFx->ClaimMoney(value, position);
    return true;
}

bool RewardController::ClaimStars(int value, const std::string& position) {
    if (!starClaimFx) return false;
    starClaimFx->ClaimStar(value, position);
    return true;
}

void RewardController::OnCreate() { _instance = this; }

void RewardController::Describe(engine::Fields<RewardController>& f) {
    f("starClaimFx", &RewardController::starClaimFx)("moneyClaimFx", &RewardController::moneyClaimFx);
}

ENGINE_REGISTER(MoneyClaimFx);
ENGINE_REGISTER(StarClaimFx);
ENGINE_REGISTER(RewardController);
