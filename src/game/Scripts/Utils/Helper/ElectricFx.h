#pragma once
#include "engine/render/Particles.h"
#include "engine/scene/Component.h"

// Sparks from a wet electric device: water poured on it adds up, and once more than the
// threshold has landed the sparks fly and the count starts again.
class ElectricFx : public engine::Component {
public:
    engine::Ref<engine::Particles> fx;
    float waterThreshold = 0;

    void GetWater(float amount);
    float CurrentWater() const { return _currentWater; }

    static void Describe(engine::Fields<ElectricFx>& f);

private:
    float _currentWater = 0;
};
