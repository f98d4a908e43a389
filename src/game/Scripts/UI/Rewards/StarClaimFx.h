#pragma once
#include <memory>
#include <string>

#include "Scripts/UI/Rewards/ClaimFx.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The star fly-in: one icon per star, each with its spawn and landing sounds; the counter takes
// all the stars when the last icon lands. The stars themselves were credited with the claim.
class StarClaimFx : public ClaimFx {
public:
    static constexpr float kInterval = 0.05f;

    // The star counter's icon.
    engine::Ref<engine::UiRect> starIcon;
    // At the start of a claim, at each landing, after the last landing.
    engine::SceneEvent<> onStarCollect;
    engine::SceneEvent<> onCollected;
    engine::SceneEvent<> onComplete;

    int claims = 0;
    int lastValue = 0;

    // Flies `value` icons, one every `interval` seconds; nothing for a value below 1.
    void ClaimStar(int value, engine::UiRect* spawn, float interval, const std::string& position);

    static void Describe(engine::Fields<StarClaimFx>& f);

private:
    static engine::Routine ClaimRoutine(engine::Ref<StarClaimFx> self, int value, engine::Vec3 offset, float interval,
                                        std::shared_ptr<Booking> booking);
};
