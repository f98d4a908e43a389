#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The player's foot: walking into a kickable object fast enough kicks it away from the foot.
class KickTrigger : public engine::Component {
public:
    float strength = 1;
    // The horizontal speed at or above which a touch kicks.
    float triggerSpeedThreshold = 1;
    // The velocity the kick is judged by; the walking movement installs its own. None: no kick.
    std::function<engine::Vec3()> getTriggerVelocityDelegate;

    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::Fields<KickTrigger>& f);
};
