#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

class ToggleButton;

// The settings: haptics, sound, music, the camera's sensitivity and the language. Each change is
// made in the saved game at once and raises OnUpdateSetting, which the sound, the haptics and the
// player's look follow; the settings are written with the rest of the save.
class PopupSetting : public UIPanelOf<PopupSetting, UiPanelType::PopupSetting> {
public:
    engine::Ref<ToggleButton> vibraToggler;
    engine::Ref<ToggleButton> soundToggler;
    engine::Ref<ToggleButton> musicToggler;
    // 0..1 over the configured camera speeds.
    engine::Ref<engine::UiSlider> camSensitiveSlider;
    engine::Ref<engine::UiText> currentLanguage;

    void OnAppear() override;
    // Shows the saved settings.
    void Init();
    void HandleToggleVibra();
    // The volume goes to 0 when it was above 0, else to 1.
    void HandleToggleSound();
    void HandleToggleMusic();
    // The slider's value as a camera speed: the configuration's minCamSensitive at 0 to
    // minCamSensitive + camSensitiveRange at 1.
    void HandleSetCamSensitive(float value);
    // Opens the language list in place of the settings.
    void ChangeLanguage();

    static void Describe(engine::Fields<PopupSetting>& f);

private:
    void SettingChanged(bool withSound);
};
