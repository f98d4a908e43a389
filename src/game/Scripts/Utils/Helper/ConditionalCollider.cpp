/*
 * Switches one collider through a method that content can call by name. A reference set in content
 * wins over the object's own collider, and with neither the call does nothing.
 */
#include "Scripts/Utils/Helper/ConditionalCollider.h"

#include "engine/content/Fields.h"

void ConditionalCollider::OnCreate() {
    if (!col) col = GetComponent<engine::Collider>();
}

void ConditionalCollider::SetColliderActive(bool isActive) {
    if (engine::Collider* c = col.Get()) c->SetEnabled(isActive);
}

void ConditionalCollider::Describe(engine::Fields<ConditionalCollider>& f) {
    f("col", &ConditionalCollider::col);
    f.Method("SetColliderActive", &ConditionalCollider::SetColliderActive);
}

ENGINE_REGISTER(ConditionalCollider);
