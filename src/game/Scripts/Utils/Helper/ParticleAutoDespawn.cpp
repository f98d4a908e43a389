/*
 * Hooks the particle system's stop report at creation and hands the object to SimplePool when it
 * arrives.
 */
#include "Scripts/Utils/Helper/ParticleAutoDespawn.h"

#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"

void ParticleAutoDespawn::OnCreate() {
    // A system set in the content wins; the object's own is the fallback.
    if (!particles) particles = GetComponent<engine::Particles>();
    if (engine::Particles* p = particles.Get()) {
        // OnParticleStopped relies on the system reporting its stop.
        p->stopAction = engine::ParticleStopAction::Callback;
        ListenWhileEnabled(p->onStopped, &ParticleAutoDespawn::OnParticleStopped);
    }
}

void ParticleAutoDespawn::OnParticleStopped(engine::Particles*) { SimplePool::Despawn(&Object()); }

void ParticleAutoDespawn::Describe(engine::Fields<ParticleAutoDespawn>& f) {
    f("particles", &ParticleAutoDespawn::particles);
}

ENGINE_REGISTER(ParticleAutoDespawn);
