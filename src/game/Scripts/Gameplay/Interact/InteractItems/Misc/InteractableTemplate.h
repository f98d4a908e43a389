#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/content/SceneEvent.h"

// A usable object whose every answer is wired in content. Whether it can be used is asked of the
// onCheckInteractable listeners, each handed a callback: the answer starts true and the last
// listener to call back decides; with no listener it is always usable.
class InteractableTemplate : public QLMonoBehaviour, public IInteractable {
public:
    engine::SceneEvent<> onFocus;
    engine::SceneEvent<> onLoseFocus;
    engine::SceneEvent<> onInteract;
    engine::SceneEvent<std::function<void(bool)>> onCheckInteractable;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData*) override { onInteract.Invoke(); }
    bool CanInteract(InteractData* interactData) override;
    // Hands out no outline.
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    static void Describe(engine::Fields<InteractableTemplate>& f);
};
