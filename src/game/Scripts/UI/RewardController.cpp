/*
 * Passes claims to the registered effects and keeps the totals still in flight. The totals sit
 * outside the component, in one static record reached through Current, so effects can book and
 * release without an instance.
 */
#include "Scripts/UI/RewardController.h"

#include <cstdint>

#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "engine/content/Fields.h"
#include "engine/runtime/Runtime.h"

namespace {
// What is in flight belongs to the run that started it; a new run starts with nothing.
struct InFlight {
    // The run these totals belong to, compared on each access.
    uint64_t generation = 0;
    int money = 0;
    int stars = 0;
};

InFlight& Current() {
    static InFlight inFlight;
    // The static outlives a run, so totals left by icons that never landed are dropped on first
    // access: 50 pending from run 3 reads as 0 in run 4.
    if (inFlight.generation != engine::Runtime::Generation()) inFlight = {engine::Runtime::Generation(), 0, 0};
    return inFlight;
}
}  // namespace

bool RewardController::ClaimMoney(int value, const std::string& position) {
    // A gain of 0 is accepted here, unlike for stars, which need at least 1.
    if (!moneyClaimFx || value < 0) return false;
    moneyClaimFx->ClaimMoney(value, position, nullptr, MoneyClaimFx::kIcons, MoneyClaimFx::kInterval);
    return true;
}

bool RewardController::ClaimStars(int value, const std::string& position) {
    if (!starClaimFx || value < 1) return false;
    starClaimFx->ClaimStar(value, nullptr, StarClaimFx::kInterval, position);
    return true;
}

// Replaces the earlier effect without remembering it, so a temporary owner's predecessor has to be
// assigned again.
void RewardController::AssignStarClaimFx(StarClaimFx* fx) { starClaimFx = fx; }

void RewardController::AssignMoneyClaimFx(MoneyClaimFx* fx) { moneyClaimFx = fx; }

int RewardController::PendingMoney() { return Current().money; }

int RewardController::PendingStars() { return Current().stars; }

// A negative amount releases what was booked before.
void RewardController::AddPendingMoney(int amount) { Current().money += amount; }

void RewardController::AddPendingStars(int amount) { Current().stars += amount; }

void RewardController::OnCreate() { _instance = this; }

void RewardController::Describe(engine::Fields<RewardController>& f) {
    f("starClaimFx", &RewardController::starClaimFx)("moneyClaimFx", &RewardController::moneyClaimFx);
}

ENGINE_REGISTER(RewardController);
