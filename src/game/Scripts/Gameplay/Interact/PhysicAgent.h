#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

// The physics of a carried item in one place: its collider and its body.
class PhysicAgent : public engine::Component {
public:
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::RigidBody> rgBody;
    engine::Ref<engine::SceneObject> context;

    void SetColliderEnable(bool isEnable);
    void SetTrigger(bool isTrigger);
    void SetKinematic(bool isKinematic);
    void EnableKinematic() { SetKinematic(true); }
    void DisableKinematic() { SetKinematic(false); }
    void AddForce(const engine::Vec3& force, engine::ForceMode forceMode);
    void AddTorque(const engine::Vec3& torque, engine::ForceMode forceMode);
    // Collider on, body dynamic, no push.
    void Drop();
    // Collider on, body dynamic, and one velocity change along the transform's forward and up.
    void Throw(const engine::Transform& throwTrans, float forceIntensity, float extraYForceMultiply);

    // Takes the collider, body and object it sits on when the content leaves them empty.
    void OnCreate() override;
    static void Describe(engine::Fields<PhysicAgent>& f);
};
