/*
 * Turns one money claim into a stream of flying icons that move the HUD counter in steps.
 * ClaimMoney books the full amount and starts a coroutine, which passes it on part by part to the
 * icons. Each landing raises OnMoneyChange, if the hub still exists.
 */
#include "Scripts/UI/Rewards/MoneyClaimFx.h"

#include <algorithm>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/RewardController.h"
#include "engine/content/Fields.h"

void MoneyClaimFx::ClaimMoney(int value, const std::string& /*position*/, engine::UiRect* spawn, int loops,
                              float interval) {
    ++claims;
    lastValue = value;
    // Booked whole at once, so the counter does not show the parts still to come.
    auto unspawned = std::make_shared<Booking>(value, 0);
    engine::Routines::Start(ClaimRoutine(this, value, SpawnOffset(spawn), std::max(1, loops), interval, unspawned));
}

engine::Routine MoneyClaimFx::ClaimRoutine(engine::Ref<MoneyClaimFx> self, int value, engine::Vec3 offset, int loops,
                                           float interval, std::shared_ptr<Booking> unspawned) {
    const int part = value / loops;
    for (int i = 0; i < loops && self; ++i) {
        // The last part takes the remainder: 25 over 10 loops flies nine parts of 2, then one of
        // 7.
        const int amount = i == loops - 1 ? part + value % loops : part;
        // The part changes hands from the shared booking to the icon's own with no wait in
        // between.
        unspawned->money -= amount;
        RewardController::AddPendingMoney(-amount);
        auto booking = std::make_shared<Booking>(amount, 0);
        self->SpawnIcon(self->moneyIcon.Get(), offset, 0.5f, booking, [] {
            if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->OnMoneyChange.Invoke(true);
        });
        co_await engine::Wait{interval};
    }
}

void MoneyClaimFx::Describe(engine::Fields<MoneyClaimFx>& f) {
    DescribeClaimFx(f);
    f("moneyIcon", &MoneyClaimFx::moneyIcon);
}

ENGINE_REGISTER(MoneyClaimFx);
