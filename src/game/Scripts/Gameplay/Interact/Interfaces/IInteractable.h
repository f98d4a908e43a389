#pragma once
#include "Scripts/Gameplay/Interact/InteractEnums.h"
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
    // "Use this on that": what the hands' other two inputs mean for this object. The secondary use
    // asks the carried item (what it is used on is `interactData->FocusingItem()`, maybe none); the
    // focus action asks the focused object (what is in the hands is `CarryingItem()`). True when
    // the use meant something to the object. An object with a use of its own overrides it; the
    // default gives the capability interfaces their meaning, first that fits: for the secondary use
    // an `IToggleable` toggles, an `IEatable` that `CanEat` is eaten, an `IShootable` shoots; for
    // the focus action an `IChangeClothesContext` changes clothes, an `ICustomizableItemContext`
    // is customised.
    virtual bool TryUse(InteractUse use, InteractData* interactData);
};
