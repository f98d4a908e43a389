/*
 * Stops a body and then gives it one impulse; PushForward feeds the object's own forward into
 * Push.
 */
#include "Scripts/Utils/Helper/PushPhysicsHelper.h"

#include "engine/content/Fields.h"

void PushPhysicsHelper::OnCreate() {
    if (!rb) rb = GetComponent<engine::RigidBody>();
}

void PushPhysicsHelper::Push(const engine::Vec3& direction) {
    engine::RigidBody* body = rb.Get();
    if (!body) return;
    // Cleared first so that the result does not depend on earlier motion.
    body->SetVelocity(engine::Vec3(0));
    body->SetAngularVelocity(engine::Vec3(0));
    // The direction is not normalised: length 2 with force 3 gives an impulse of 6. A negative
    // force pushes the opposite way.
    body->AddForce(direction * force, engine::ForceMode::Impulse);
}

void PushPhysicsHelper::PushForward() { Push(GetTransform().Forward()); }

void PushPhysicsHelper::Describe(engine::Fields<PushPhysicsHelper>& f) {
    f("rb", &PushPhysicsHelper::rb)("force", &PushPhysicsHelper::force, {-10000.0f, 10000.0f});
    f.Method<PushPhysicsHelper, void, const engine::Vec3&>("Push", &PushPhysicsHelper::Push);
    f.Method("PushForward", &PushPhysicsHelper::PushForward);
}

ENGINE_REGISTER(PushPhysicsHelper);
