#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "engine/content/SceneEvent.h"

// An on/off switch wired in content: using it flips it. It starts off (raising onTurnOff).
class BasicToggleable : public QLMonoBehaviour, public IInteractable, public IToggleable {
public:
    engine::Ref<engine::Outline> highlight;
    engine::SceneEvent<> onTurnOn;
    engine::SceneEvent<> onTurnOff;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData*) override { Toggle(); }
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    bool IsActive() override { return _isActive; }
    void SetIsActive(bool value) override { _isActive = value; }
    // Flips the state and raises the event of the new one.
    void Toggle() override;
    // Set the state and raise its event, also when it was already so.
    void TurnOn();
    void TurnOff();

    void OnStart() override;
    static void Describe(engine::Fields<BasicToggleable>& f);

private:
    bool _isActive = false;
};
