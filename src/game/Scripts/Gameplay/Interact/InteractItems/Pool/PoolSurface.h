#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

namespace engine {
class FluidVolume;
}

// The pool's water trigger: stepping into it makes the mother swim (MovementSwitcher). It knows
// the water's buoyancy volume and the splash, and shows the bound over the pool only while she
// rides the toy motorbike, so the ride cannot drive into the water.
class PoolSurface : public QLMonoBehaviour {
public:
    engine::Ref<engine::FluidVolume> Fluid;
    // The splash template (an inactive object with its effect), copied from the object pool.
    engine::SceneObject* waterSplashEffect = nullptr;
    engine::Ref<engine::SceneObject> poolUpperBound;

    // A splash at the point, with no rotation; nothing without a template.
    void SpawnEffect(const engine::Vec3& position);

    void OnStart() override;
    void OnEnable() override;
    static void Describe(engine::Fields<PoolSurface>& f);

private:
    void HearRideOn(bool isRiding);
};
