#pragma once
#include "engine/render/Particles.h"
#include "engine/scene/Component.h"

// Returns its pooled effect to the pool once the particle system stops.
class ParticleAutoDespawn : public engine::Component {
public:
    engine::Ref<engine::Particles> particles;

    void OnCreate() override;
    static void Describe(engine::Fields<ParticleAutoDespawn>& f);

private:
    void OnParticleStopped(engine::Particles* stopped);
};
