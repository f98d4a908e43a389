#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Rewards/CountingText.h"
#include "engine/ui/UiText.h"

// The HUD's money counter: counts to the saved money less what is still flying in, over 0.2 s,
// on every money announcement; a refused spend leaves it where its count stopped.
class MoneyTween : public QLMonoBehaviour {
public:
    static constexpr float kDuration = 0.2f;

    engine::Ref<engine::UiText> moneyText;

    // The value on display.
    int CurrentMoney() const { return _count.Value(); }
    // The value the counter moves to: saved money less money in flight.
    int TargetMoney();

    void OnEnable() override;
    void OnDisable() override;
    void HandleMoneyChange(bool success);

    static void Describe(engine::Fields<MoneyTween>& f);

private:
    CountingText _count{moneyText};
};
