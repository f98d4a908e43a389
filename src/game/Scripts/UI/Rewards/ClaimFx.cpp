/*
 * Flies reward icons from a spawn point to a counter and keeps the in-flight totals honest on the
 * way. A Booking adds its share when it is built and takes it back on landing or when its last
 * owner is dropped. SpawnIcon chains the flight through tween callbacks that hold the booking, so
 * an interrupted flight releases it as well.
 */
#include "Scripts/UI/Rewards/ClaimFx.h"

#include "Scripts/UI/RewardController.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "services/haptics/Haptics.h"
#include "services/registry/ServiceRegistry.h"

ClaimFx::Booking::Booking(int moneyAmount, int starAmount)
    : money(moneyAmount), stars(starAmount), generation(engine::Runtime::Generation()) {
    RewardController::AddPendingMoney(money);
    RewardController::AddPendingStars(stars);
}

ClaimFx::Booking::~Booking() { Release(); }

void ClaimFx::Booking::Release() {
    // A booking from an earlier run must not subtract from the new run's totals, which started at
    // zero and would go negative.
    if (generation == engine::Runtime::Generation()) {
        RewardController::AddPendingMoney(-money);
        RewardController::AddPendingStars(-stars);
    }
    // Makes a second release harmless: after landing takes off 50, the destructor takes off 0.
    money = stars = 0;
}

engine::Vec3 ClaimFx::SpawnOffset(const engine::UiRect* spawn) const {
    if (!spawn || !spawnTrans) return engine::Vec3(0);
    return spawn->GetTransform().Position() - spawnTrans->GetTransform().Position();
}

void ClaimFx::SpawnIcon(engine::UiRect* counter, const engine::Vec3& offset, float scatterTime,
                        std::shared_ptr<Booking> booking, std::function<void()> onLand) {
    // The booking is released before onLand, so a counter refreshed there no longer holds this
    // share back. It goes as a whole, so icons sharing one booking would clear it with the first
    // landing.
    auto land = [booking, onLand = std::move(onLand)] {
        services::ServiceRegistry::Current().Haptic().Play(services::HapticPreset::LightImpact);
        booking->Release();
        if (onLand) onLand();
    };
    if (minRdTrans) _minRdPos = minRdTrans->GetTransform().Position();
    if (maxRdTrans) _maxRdPos = maxRdTrans->GetTransform().Position();
    engine::SceneObject* icon = iconTemplate && counter ? engine::Instantiate(iconTemplate, &GetTransform()) : nullptr;
    // With no icon to fly the gain still lands, so the caller's onLand runs in this case too.
    if (!icon) {
        land();
        return;
    }
    engine::Random& rng = engine::Random::Global();
    const engine::Vec3 scatter{rng.Range(_minRdPos.x, _maxRdPos.x), rng.Range(_minRdPos.y, _maxRdPos.y),
                               rng.Range(_minRdPos.z, _maxRdPos.z)};
    engine::Transform& t = icon->GetTransform();
    const engine::Vec3 start = spawnTrans ? spawnTrans->GetTransform().Position() : GetTransform().Position();
    t.SetPosition(start + offset);
    // Scaled to nothing before it is activated, so the icon does not flash at full size.
    t.SetLocalScale(engine::Vec3(0));
    icon->SetActive(true);
    ++_flying;
    engine::Ref<ClaimFx> self = this;
    engine::Ref<engine::UiRect> target = counter;
    engine::Ref<engine::SceneObject> flying = icon;
    // Counts the icon out however its flight ends.
    auto gone = std::shared_ptr<void>(nullptr, [self](void*) {
        // Runs when the last callback holding gone is dropped, whether the flight finished or was
        // cut short; a deleter is called even for a null pointer.
        if (self) --self->_flying;
    });
    engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutExpo);
    // The offset shifts the scatter point as well as the start, so the whole burst moves with a
    // custom spawn point.
    engine::Tweens::Move(t, scatter + offset, scatterTime)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([flying, target, land, gone] {
            if (!flying) return;
            engine::Transform& ft = flying->GetTransform();
            // Read once the scatter ends, so a counter that moved meanwhile is still hit; if it is
            // gone, the icon lands where it is.
            const engine::Vec3 end = target ? target->GetTransform().Position() : ft.Position();
            // With a scatterTime of 0.5 the icon lands after 0.5 + 0.1 + 0.3 = 0.9 seconds.
            engine::Tweens::Move(ft, end, 0.3f)
                .SetDelay(0.1f)
                .SetEase(engine::Ease::InExpo)
                .OnComplete([flying, target, land, gone] {
                    land();
                    if (target) {
                        engine::Transform& ct = target->GetTransform();
                        // Icons can land faster than a pulse ends. SetTarget below is what lets
                        // this call find the previous sequence, and each new one ends at scale 1.
                        engine::Tweens::Kill(&ct);
                        engine::Tweens::NewSequence()
                            .Append(engine::Tweens::Scale(ct, 1.1f, 0.05f))
                            .Append(engine::Tweens::Scale(ct, 1.0f, 0.05f))
                            .SetTarget(&ct);
                    }
                    if (!flying) return;
                    engine::Tweens::Scale(flying->GetTransform(), 0.0f, 0.1f).OnComplete([flying] {
                        if (flying) engine::Destroy(flying.Get());
                    });
                });
        });
}
