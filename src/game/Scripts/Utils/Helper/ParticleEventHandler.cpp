/*
 * Passes a particle system's stop and collision reports on as scene events. OnCreate settles which
 * system is used, and OnEnable, which needs that reference, subscribes both handlers while the
 * component is enabled. Without a system neither handler is subscribed.
 */
#include "Scripts/Utils/Helper/ParticleEventHandler.h"

#include "engine/content/Fields.h"

void ParticleEventHandler::OnCreate() {
    if (!particles) particles = GetComponent<engine::Particles>();
    // The system reports its stop instead of doing anything else when it ends.
    if (engine::Particles* p = particles.Get()) p->stopAction = engine::ParticleStopAction::Callback;
}

void ParticleEventHandler::OnEnable() {
    if (engine::Particles* p = particles.Get()) {
        ListenWhileEnabled(p->onStopped, &ParticleEventHandler::HearStopped);
        ListenWhileEnabled(p->onCollision, &ParticleEventHandler::HearCollision);
    }
}

// The stopped system is dropped because onStop takes no argument, whereas onCollide passes on the
// object that was hit.
void ParticleEventHandler::HearStopped(engine::Particles*) { onStop.Invoke(); }

void ParticleEventHandler::HearCollision(engine::SceneObject* other) { onCollide.Invoke(other); }

void ParticleEventHandler::Describe(engine::Fields<ParticleEventHandler>& f) {
    f("particles", &ParticleEventHandler::particles)("onStop", &ParticleEventHandler::onStop)(
        "onCollide", &ParticleEventHandler::onCollide);
}

ENGINE_REGISTER(ParticleEventHandler);
