/*
 * Flies one icon for each claimed star and reports the landings. ClaimStar raises onStarCollect
 * and books the whole value, then a coroutine spawns the icons one by one. Every landing raises
 * onCollected, while the last one also raises the hub's onStarCollected and then onComplete.
 */
#include "Scripts/UI/Rewards/StarClaimFx.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void StarClaimFx::ClaimStar(int value, engine::UiRect* spawn, float interval, const std::string& /*position*/) {
    if (value < 1) return;
    ++claims;
    lastValue = value;
    onStarCollect.Invoke();
    // The whole claim stays in flight until its last icon lands (or is lost on the way).
    auto booking = std::make_shared<Booking>(0, value);
    engine::Routines::Start(ClaimRoutine(this, value, SpawnOffset(spawn), interval, booking));
}

engine::Routine StarClaimFx::ClaimRoutine(engine::Ref<StarClaimFx> self, int value, engine::Vec3 offset, float interval,
                                          std::shared_ptr<Booking> booking) {
    // The component can be destroyed during a wait, so self is tested before each spawn.
    for (int i = 0; i < value && self; ++i) {
        AudioAssistant::Shot(TypeSound::RewardSpawn);
        // For a value of 3 this is true at i = 2, so the first two icons carry empty bookings.
        const bool last = i == value - 1;
        // Only the last icon carries the booking: the stars arrive together with it.
        std::shared_ptr<Booking> carried = last ? booking : std::make_shared<Booking>(0, 0);
        self->SpawnIcon(self->starIcon.Get(), offset, 0.35f, carried, [self, last] {
            // The icon may land after the component is gone; then no sound or event follows, not
            // even the hub's.
            if (!self) return;
            self->onCollected.Invoke();
            AudioAssistant::Shot(TypeSound::StarCollect);
            if (!last) return;
            if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->onStarCollected.Invoke();
            self->onComplete.Invoke();
        });
        co_await engine::Wait{interval};
    }
}

void StarClaimFx::Describe(engine::Fields<StarClaimFx>& f) {
    DescribeClaimFx(f);
    f("starIcon", &StarClaimFx::starIcon)("onStarCollect", &StarClaimFx::onStarCollect);
    f("onCollected", &StarClaimFx::onCollected)("onComplete", &StarClaimFx::onComplete);
}

ENGINE_REGISTER(StarClaimFx);
