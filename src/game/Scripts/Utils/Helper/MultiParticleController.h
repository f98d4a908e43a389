#pragma once
#include <vector>

#include "engine/render/Particles.h"
#include "engine/scene/Component.h"

// Sets the emission of several particle systems together (a fire spot's flames die down with it).
class MultiParticleController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Particles>> particles;

    // Every system emits `newRot` a second and `newRot` in its burst.
    void UpdateEmission(int newRot);

    static void Describe(engine::Fields<MultiParticleController>& f);
};
