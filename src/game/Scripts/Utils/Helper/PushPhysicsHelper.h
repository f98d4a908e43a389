#pragma once
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

// Gives a body a fresh push: whatever it was doing, it starts from rest with an impulse.
class PushPhysicsHelper : public engine::Component {
public:
    // The object's own body when the content leaves it empty.
    engine::Ref<engine::RigidBody> rb;
    float force = 1;

    void Push(const engine::Vec3& direction);
    void PushForward();

    void OnCreate() override;
    static void Describe(engine::Fields<PushPhysicsHelper>& f);
};
