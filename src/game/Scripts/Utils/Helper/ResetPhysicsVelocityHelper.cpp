/*
 * Zeroes a body's linear and angular velocity on request. Only the body in rb is used, with no
 * fallback to the object's own, and an empty reference does nothing.
 */
#include "Scripts/Utils/Helper/ResetPhysicsVelocityHelper.h"

#include "engine/content/Fields.h"

void ResetPhysicsVelocityHelper::ResetVelocity() {
    if (engine::RigidBody* body = rb.Get()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
}

void ResetPhysicsVelocityHelper::Describe(engine::Fields<ResetPhysicsVelocityHelper>& f) {
    f("rb", &ResetPhysicsVelocityHelper::rb);
    f.Method("ResetVelocity", &ResetPhysicsVelocityHelper::ResetVelocity);
}

ENGINE_REGISTER(ResetPhysicsVelocityHelper);
