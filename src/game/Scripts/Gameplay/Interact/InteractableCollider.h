#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/scene/Component.h"

// An extra collider that stands for the interactable it belongs to.
class InteractableCollider : public engine::Component {
public:
    engine::Ref<IInteractable> ParentInteractable;

    // Takes the nearest interactable on its object or above when the content names none.
    void OnCreate() override;
    static void Describe(engine::Fields<InteractableCollider>& f);
};
