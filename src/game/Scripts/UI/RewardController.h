#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

// The HUD's money fly-in. The amount is already in the saved money when a claim arrives, so the
// effect only moves the counter; for now it does so at once (the flight comes with the HUD work).
class MoneyClaimFx : public engine::Component {
public:
    // Claims received, with the last amount, for the counter and for tests.
    int claims = 0;
    int lastValue = 0;

    void ClaimMoney(int value, const std::string& position);
};

// The HUD's star fly-in; like the money effect it only shows stars already credited.
class StarClaimFx : public engine::Component {
public:
    int claims = 0;
    int lastValue = 0;

    void ClaimStar(int value, const std::string& position);
};

// Hands claimed money and stars to whichever effects are registered (the HUD's, or a popup's
// while it is open).
class RewardController : public engine::Component {
public:
    static RewardController* Instance() { return _instance.Get(); }

    engine::Ref<StarClaimFx> starClaimFx;
    engine::Ref<MoneyClaimFx> moneyClaimFx;

    // False when no effect of that kind is registered: the caller shows the gain itself.
    bool ClaimMoney(int value, const std::string& position);
    bool ClaimStars(int value, const std::string& position);

    void OnCreate() override;

    static void Describe(engine::Fields<RewardController>& f);

private:
    static inline engine::Ref<RewardController> _instance;
};
