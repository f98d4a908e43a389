#pragma once
#include <memory>
#include <string>

#include "Scripts/UI/Rewards/ClaimFx.h"
#include "engine/routine/Routine.h"

// The money fly-in: a claim is split over a number of icons, and the counter moves by each
// icon's part as it lands. The money itself was credited when the claim was made.
class MoneyClaimFx : public ClaimFx {
public:
    static constexpr int kIcons = 10;
    static constexpr float kInterval = 0.05f;

    // The money counter's icon: the icons fly to it and it pulses on each landing.
    engine::Ref<engine::UiRect> moneyIcon;

    // Claims received, with the last amount.
    int claims = 0;
    int lastValue = 0;

    // Flies `value` in `loops` parts (value / loops each, the last also the remainder), one icon
    // every `interval` seconds, from `spawn` (or the default spawn point). `position` is the
    // gain's reason, reported when the gain was credited.
    void ClaimMoney(int value, const std::string& position, engine::UiRect* spawn, int loops, float interval);

    static void Describe(engine::Fields<MoneyClaimFx>& f);

private:
    static engine::Routine ClaimRoutine(engine::Ref<MoneyClaimFx> self, int value, engine::Vec3 offset, int loops,
                                        float interval, std::shared_ptr<Booking> unspawned);
};
