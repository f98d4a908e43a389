/*
 * Ties a collider's object to an interactable, settled once at creation.
 */
#include "Scripts/Gameplay/Interact/InteractableCollider.h"

#include "engine/content/Fields.h"

void InteractableCollider::OnCreate() {
    // If the search finds nothing the reference stays null, so users of it must test it.
    if (!ParentInteractable) ParentInteractable = Object().GetComponentInParent<IInteractable>();
}

void InteractableCollider::Describe(engine::Fields<InteractableCollider>& f) {
    f("ParentInteractable", &InteractableCollider::ParentInteractable);
}

ENGINE_REGISTER(InteractableCollider);
