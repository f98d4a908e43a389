#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Hud/Crosshair.h"
#include "engine/content/SceneEvent.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

class InteractData;

// The HUD's context buttons and crosshair: only the buttons that make sense for what the player
// carries and looks at are shown.
class InteractPanel : public QLMonoBehaviour {
public:
    engine::SceneObject* interactButton = nullptr;
    engine::SceneObject* throwButton = nullptr;
    engine::SceneObject* dropButton = nullptr;
    engine::SceneObject* toggleableButton = nullptr;
    engine::Ref<Crosshair> crosshair;
    engine::SceneObject* interactableSign = nullptr;
    engine::SceneObject* interactableFlicker = nullptr;
    // Fades the interact button while nothing usable is focused.
    engine::Ref<engine::UiGroup> buttonInteractFade;
    float notInteractFadeValue = 0.3f;
    engine::SceneObject* phoneButton = nullptr;
    engine::SceneObject* ejectButton = nullptr;
    engine::SceneObject* drinkButton = nullptr;
    engine::SceneObject* eatButton = nullptr;
    engine::SceneObject* thermometerButton = nullptr;
    engine::SceneObject* digButton = nullptr;
    engine::SceneObject* attackButton = nullptr;
    engine::SceneObject* shootButton = nullptr;
    engine::SceneObject* changeClothesButton = nullptr;
    engine::SceneObject* customizeSkinButton = nullptr;
    engine::SceneObject* generalCustomizeSkinButton = nullptr;
    engine::SceneObject* selfieGroup = nullptr;
    engine::SceneObject* prankProgressGroup = nullptr;
    // The radial wait of a delayed interaction.
    engine::Ref<engine::UiImage> interactDelayIcon;
    engine::SceneObject* plantSeedCountObj = nullptr;
    engine::Ref<engine::UiText> textPlantSeedCount;
    // Raised after the seed text changed.
    engine::SceneEvent<> onUpdatePlantSeedCount;

    // Every HUD show: all context buttons off, neutral crosshair, no wait.
    void Init();
    // The shared interaction state changed (its channel is bound to this in the HUD's content).
    void HandleEventUpdate(InteractData* interactData);
    void HandleRideOn(bool on);
    // A delayed interaction waits: `current` is the time still to wait out of `max`; the fill grows
    // as it runs down. A wait of no length leaves the fill as it is.
    void HandleInteractDelay(float current, float max);
    void HandleInteractDelayCancel();
    // A seed was planted from the carried bag: the text follows without a new interaction state.
    void HandleUpdatePlantSeedCount(int value);
    void SetPlantSeedCount(int value);
    void ShowSelfie();

    // The change-clothes button: the mother's clothes, previewed.
    void ChangeClothes();
    // The general customise button: the interior popup with nothing chosen yet.
    void CustomizeInteriors();

    // --- the selfie button ---
    // --- end of the selfie button ---

    void OnEnable() override;
    static void Describe(engine::Fields<InteractPanel>& f);

private:
    // The last state received; the content owns it for the whole run.
    InteractData* _interactData = nullptr;
    bool _openSelfie = false;
};
