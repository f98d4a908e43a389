/*
 * Gives a body a random push with a fixed turning impulse, and brings it to rest on request.
 * OnCreate falls back to the object's own body, and Throw and End do nothing without one.
 */
#include "Scripts/Utils/Helper/PhysicsRandomThrowHelper.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void PhysicsRandomThrowHelper::OnCreate() {
    if (!rb) rb = GetComponent<engine::RigidBody>();
}

void PhysicsRandomThrowHelper::Throw() {
    engine::RigidBody* body = rb.Get();
    if (!body) return;
    auto& rng = engine::Random::Global();
    // Drawn z first, then y, then x, so a seeded run throws the same way as before.
    engine::Vec3 force;
    // Each axis is drawn on its own: y from 2 to 5 with x from 0 to 0 pushes upwards by 2 to 5 and
    // not along x.
    force.z = rng.Range(minMoveForce.z, maxMoveForce.z);
    force.y = rng.Range(minMoveForce.y, maxMoveForce.y);
    force.x = rng.Range(minMoveForce.x, maxMoveForce.x);
    // The impulse adds to the motion the body already has, so a second Throw without End builds on
    // the first.
    body->AddForce(force, engine::ForceMode::Impulse);
    body->AddTorque({1, 1, 1}, engine::ForceMode::Impulse);
}

void PhysicsRandomThrowHelper::End() {
    if (engine::RigidBody* body = rb.Get()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
}

void PhysicsRandomThrowHelper::Describe(engine::Fields<PhysicsRandomThrowHelper>& f) {
    f("rb", &PhysicsRandomThrowHelper::rb)("minMoveForce", &PhysicsRandomThrowHelper::minMoveForce);
    f("maxMoveForce", &PhysicsRandomThrowHelper::maxMoveForce);
    f.Method("Throw", &PhysicsRandomThrowHelper::Throw).Method("End", &PhysicsRandomThrowHelper::End);
}

ENGINE_REGISTER(PhysicsRandomThrowHelper);
