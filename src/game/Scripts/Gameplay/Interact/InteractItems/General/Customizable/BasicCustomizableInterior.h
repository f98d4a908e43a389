#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

class CustomizableInteriorController;

// A piece of furniture whose use (or the HUD's customise button while it is focused) opens its
// customise-interior popup.
class BasicCustomizableInterior : public QLMonoBehaviour, public IInteractable, public ICustomizableItemContext {
public:
    engine::Ref<engine::Outline> highlight;
    engine::Ref<CustomizableInteriorController> customizableInteriorController;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData*) override { TriggerCustomize(); }
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    bool CanCustomize() override { return true; }
    void TriggerCustomize() override;

    static void Describe(engine::Fields<BasicCustomizableInterior>& f);
};
