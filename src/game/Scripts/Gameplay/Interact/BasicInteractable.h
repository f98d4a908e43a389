/*
 * Lets content make an object usable by wiring events: an interaction hands its data straight to
 * the onInteract listeners, and the canInteract flag alone decides whether one is offered.
 * Interact does not test that flag itself, so a caller that wants it honoured asks CanInteract
 * first.
 */
#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/content/SceneEvent.h"

// A usable object wired in the content: using it raises onInteract, focusing it onFocus.
class BasicInteractable : public QLMonoBehaviour, public IInteractable {
public:
    engine::SceneEvent<InteractData*> onInteract;
    engine::Ref<engine::Outline> highlight;
    bool canInteract = true;
    engine::SceneEvent<> onFocus;
    engine::SceneEvent<> onLoseFocus;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData* interactData) override { onInteract.Invoke(interactData); }
    bool CanInteract(InteractData*) override { return canInteract; }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    static void Describe(engine::Fields<BasicInteractable>& f);
};
