/*
 * Forwards physics requests to one collider and one rigid body; a request whose part is missing
 * does nothing. Drop puts the item back under collision and dynamics, and Throw builds on it by
 * adding a push. OnCreate fills in parts that are still empty and leaves assigned ones alone.
 */
#include "Scripts/Gameplay/Interact/PhysicAgent.h"

#include "engine/content/Fields.h"

void PhysicAgent::OnCreate() {
    if (!col) col = GetComponent<engine::Collider>();
    if (!rgBody) rgBody = GetComponent<engine::RigidBody>();
    if (!context) context = &Object();
}

void PhysicAgent::SetColliderEnable(bool isEnable) {
    if (col) col->SetEnabled(isEnable);
}

void PhysicAgent::SetTrigger(bool isTrigger) {
    if (col) col->isTrigger = isTrigger;
}

void PhysicAgent::SetKinematic(bool isKinematic) {
    if (rgBody) rgBody->isKinematic = isKinematic;
}

void PhysicAgent::AddForce(const engine::Vec3& force, engine::ForceMode forceMode) {
    if (rgBody) rgBody->AddForce(force, forceMode);
}

void PhysicAgent::AddTorque(const engine::Vec3& torque, engine::ForceMode forceMode) {
    if (rgBody) rgBody->AddTorque(torque, forceMode);
}

void PhysicAgent::Drop() {
    SetColliderEnable(true);
    DisableKinematic();
}

void PhysicAgent::Throw(const engine::Transform& throwTrans, float forceIntensity, float extraYForceMultiply) {
    // The body has to be dynamic before the push, since a kinematic body does not respond to
    // forces.
    Drop();
    // Only the forward part is scaled by the intensity: 5 and 2 give 5 along forward plus 2 along
    // up, not 10 up.
    AddForce(throwTrans.Forward() * forceIntensity + throwTrans.Up() * extraYForceMultiply,
             engine::ForceMode::VelocityChange);
}

void PhysicAgent::Describe(engine::Fields<PhysicAgent>& f) {
    f("col", &PhysicAgent::col)("rgBody", &PhysicAgent::rgBody)("context", &PhysicAgent::context);
}

ENGINE_REGISTER(PhysicAgent);
