#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"
#include "engine/render/Outline.h"

class InteractData;

// An object the player can use: asked every frame under the crosshair, used by the interact input.
class IInteractable : public virtual IGameObject {
public:
    virtual void Interact(InteractData* interactData) = 0;
    // Asked every frame; must not change state.
    virtual bool CanInteract(InteractData* interactData) = 0;
    // Switches the outline on or off and hands it back (null when the object has none).
    virtual void Highlight(bool highlighted, engine::Outline*& highlightEffect) = 0;
};
