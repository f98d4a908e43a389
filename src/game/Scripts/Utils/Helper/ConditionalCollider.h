#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

// A touch area an item switches on and off (a fire spot, the coffee machine's).
class ConditionalCollider : public engine::Component {
public:
    // The object's own collider when the content leaves it empty.
    engine::Ref<engine::Collider> col;

    void SetColliderActive(bool isActive);

    void OnCreate() override;
    static void Describe(engine::Fields<ConditionalCollider>& f);
};
