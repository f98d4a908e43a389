#pragma once
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

// Stops a body dead from a scene event.
class ResetPhysicsVelocityHelper : public engine::Component {
public:
    engine::Ref<engine::RigidBody> rb;

    void ResetVelocity();
    static void Describe(engine::Fields<ResetPhysicsVelocityHelper>& f);
};
