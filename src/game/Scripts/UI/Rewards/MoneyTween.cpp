/*
 * Keeps the HUD money text at the saved money less the pending part. Enabling shows that value at
 * once and then listens to OnMoneyChange, where a success starts a count to a target computed
 * afresh.
 */
#include "Scripts/UI/Rewards/MoneyTween.h"

#include <algorithm>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/RewardController.h"
#include "engine/content/Fields.h"

int MoneyTween::TargetMoney() {
    GameManager* gm = Gm();
    // Clamped at 0: 30 saved with 50 pending shows 0.
    return gm ? std::max(0, gm->data.user.money - RewardController::PendingMoney()) : 0;
}

void MoneyTween::OnEnable() {
    _count.Stop();
    _count.Show(TargetMoney());
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnMoneyChange, &MoneyTween::HandleMoneyChange);
}

void MoneyTween::OnDisable() { _count.Stop(); }

void MoneyTween::HandleMoneyChange(bool success) {
    _count.Stop();
    if (success) _count.CountTo(TargetMoney(), kDuration, *this);
}

void MoneyTween::Describe(engine::Fields<MoneyTween>& f) { f("moneyText", &MoneyTween::moneyText); }

ENGINE_REGISTER(MoneyTween);
