#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

// What the money and star fly-ins share: icons copied from a template spring out of a spawn
// point, scatter to a random point of a box, and fly into the counter icon, which pulses as each
// one lands. The gains they show are already credited; an icon only books its share as "in flight"
// (RewardController) until it lands or dies on the way, so the counters never show it twice.
class ClaimFx : public QLMonoBehaviour {
public:
    // Default spawn point.
    engine::Ref<engine::UiRect> spawnTrans;
    // Two corners of the scatter box, read at every spawn.
    engine::Ref<engine::UiRect> minRdTrans;
    engine::Ref<engine::UiRect> maxRdTrans;
    // The object copied for each flying icon (kept inactive).
    engine::SceneObject* iconTemplate = nullptr;

    // The scatter corners as read at the last spawn.
    engine::Vec3 MinRdPos() const { return _minRdPos; }
    engine::Vec3 MaxRdPos() const { return _maxRdPos; }
    // Icons in flight now.
    int Flying() const { return _flying; }

    // Money and stars booked as in flight; released once, when landed or when it is dropped.
    struct Booking {
        int money = 0;
        int stars = 0;
        uint64_t generation = 0;
        Booking(int moneyAmount, int starAmount);
        ~Booking();
        Booking(const Booking&) = delete;
        Booking& operator=(const Booking&) = delete;
        void Release();
    };

    template <class Self>
    static void DescribeClaimFx(engine::Fields<Self>& f) {
        f("spawnTrans", &Self::spawnTrans)("minRdTrans", &Self::minRdTrans)("maxRdTrans", &Self::maxRdTrans);
        f("iconTemplate", &Self::iconTemplate);
    }

protected:
    // Zero, or the given spawn point's position less the default one's.
    engine::Vec3 SpawnOffset(const engine::UiRect* spawn) const;
    // Flies one icon to `counter` (scatter over scatterTime); onLand runs when it lands, after
    // the booking is released. Without a template or counter it lands at once.
    void SpawnIcon(engine::UiRect* counter, const engine::Vec3& offset, float scatterTime,
                   std::shared_ptr<Booking> booking, std::function<void()> onLand);

private:
    engine::Vec3 _minRdPos{0};
    engine::Vec3 _maxRdPos{0};
    int _flying = 0;
};
