#include "Scripts/UI/Rewards/MoneyTween.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/RewardController.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

int MoneyTween::TargetMoney() {
    GameManager* gm = Gm();
    return gm ? std::max(0, gm->data.user.money - RewardController::PendingMoney()) : 0;
}

void MoneyTween::OnEnable() {
    _count.Kill();
    Show(TargetMoney());
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnMoneyChange, &MoneyTween::HandleMoneyChange);
}

void MoneyTween::OnDisable() { _count.Kill(); }

void MoneyTween::HandleMoneyChange(bool success) {
    _count.Kill();
    if (!success) return;
    engine::Ref<MoneyTween> self = this;
    _count = engine::Tweens::To<float>([self] { return self ? static_cast<float>(self->_currentMoney) : 0.0f; },
                                       [self](float v) {
                                           if (self) self->Show(static_cast<int>(v));
                                       },
                                       static_cast<float>(TargetMoney()), kDuration)
                 .SetEase(engine::Ease::Linear)
                 .SetLink(&Object());
}

void MoneyTween::Show(int value) {
    _currentMoney = value;
    if (moneyText) moneyText->SetText(Utils::ToFormatString(static_cast<int64_t>(value)));
}

void MoneyTween::Describe(engine::Fields<MoneyTween>& f) { f("moneyText", &MoneyTween::moneyText); }

ENGINE_REGISTER(MoneyTween);
