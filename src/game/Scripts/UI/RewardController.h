#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class MoneyClaimFx;
class StarClaimFx;

// Hands claimed money and stars to whichever effects are registered (the HUD's, or a popup's
// while it is open). Gains are in the saved data before they get here; the effects only fly the
// icons and move the counters, which show the saved values less what is still in flight.
class RewardController : public engine::Component {
public:
    static RewardController* Instance() { return _instance.Get(); }

    engine::Ref<StarClaimFx> starClaimFx;
    engine::Ref<MoneyClaimFx> moneyClaimFx;

    // False (nothing flies) when no effect of that kind is registered, or for a gain below 0
    // (money) or below 1 (stars): the caller then shows the gain itself.
    bool ClaimMoney(int value, const std::string& position);
    bool ClaimStars(int value, const std::string& position);
    void AssignStarClaimFx(StarClaimFx* fx);
    void AssignMoneyClaimFx(MoneyClaimFx* fx);

    // Credited money and stars whose icons have not landed yet, over every effect of this run.
    static int PendingMoney();
    static int PendingStars();
    // The effects book what they start flying and release it as it lands (or dies on the way).
    static void AddPendingMoney(int amount);
    static void AddPendingStars(int amount);

    void OnCreate() override;

    static void Describe(engine::Fields<RewardController>& f);

private:
    static inline engine::Ref<RewardController> _instance;
};
