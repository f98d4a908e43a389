/*
 * Edits the settings held in the game data and keeps the controls in step with them. Init copies
 * the data into the controls on opening; each handler goes the other way, writing the data first
 * and then calling SettingChanged, which tells the rest of the game. Without a game manager the
 * handlers do nothing. The camera slider works in 0..1 and is converted to a speed and back with
 * the same configured minimum and range.
 */
#include "Scripts/UI/Panels/PopupSetting.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Kit/ToggleButton.h"
#include "Scripts/UI/Panels/PopupSelectLanguage.h"
#include "Scripts/Utils/LocaleSetting.h"
#include "engine/content/Fields.h"
#include "engine/platform/Localization.h"

namespace {
// The configured camera speeds (their defaults before the configuration is loaded).
const ExtraFeatureConfig& Extra() {
    // Static, because the function returns a reference: the fallback has to outlive the call.
    static const ExtraFeatureConfig defaults;
    const ConfigManager* cfg = ConfigManager::TryInstance();
    return cfg && cfg->gameCfg && cfg->gameCfg->extraFeatureConfig ? *cfg->gameCfg->extraFeatureConfig : defaults;
}

// A volume of 0.3 becomes 0 and 0 becomes 1; the level from before switching off is not
// remembered, so switching on gives full volume.
float Toggled(float volume) { return volume > 0 ? 0.0f : 1.0f; }
}  // namespace

void PopupSetting::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupSetting::Init() {
    if (GameManager* gm = Gm()) {
        const GameData::SettingData& setting = gm->data.setting;
        if (vibraToggler) vibraToggler->SetEnable(setting.haptic);
        if (soundToggler) soundToggler->SetEnable(setting.soundVolume > 0);
        if (musicToggler) musicToggler->SetEnable(setting.musicVolume > 0);
        const ExtraFeatureConfig& extra = Extra();
        // The inverse of HandleSetCamSensitive: with a minimum of 2 and a range of 4, a saved
        // speed of 5 puts the slider at (5 - 2) / 4 = 0.75. A range of 0 would divide by zero, so
        // the slider is then left alone. Setting it without notification keeps the filling-in from
        // counting as a change by the player.
        if (camSensitiveSlider && extra.camSensitiveRange > 0)
            camSensitiveSlider->SetValueWithoutNotify((setting.cameraSpeed - extra.minCamSensitive) /
                                                      extra.camSensitiveRange);
    }
    // The locale comes from the engine and not from the game data, so it is shown even without a
    // game manager.
    if (currentLanguage) currentLanguage->SetText(LocaleSetting::DisplayName(engine::Localization::Current().Locale()));
}

void PopupSetting::HandleToggleVibra() {
    GameManager* gm = Gm();
    if (!gm) return;
    // A reference into the game data: the flip below is the change itself, with nothing to copy
    // back.
    bool& haptic = gm->data.setting.haptic;
    haptic = !haptic;
    if (vibraToggler) vibraToggler->SetEnable(haptic);
    SettingChanged(true);
}

void PopupSetting::HandleToggleSound() {
    GameManager* gm = Gm();
    if (!gm) return;
    float& volume = gm->data.setting.soundVolume;
    volume = Toggled(volume);
    if (soundToggler) soundToggler->SetEnable(volume > 0);
    SettingChanged(true);
}

void PopupSetting::HandleToggleMusic() {
    GameManager* gm = Gm();
    if (!gm) return;
    float& volume = gm->data.setting.musicVolume;
    volume = Toggled(volume);
    if (musicToggler) musicToggler->SetEnable(volume > 0);
    SettingChanged(true);
}

void PopupSetting::HandleSetCamSensitive(float value) {
    GameManager* gm = Gm();
    if (!gm) return;
    const ExtraFeatureConfig& extra = Extra();
    // With a minimum of 2 and a range of 4, a slider value of 0.25 gives a speed of 3.
    gm->data.setting.cameraSpeed = extra.minCamSensitive + extra.camSensitiveRange * value;
    SettingChanged(false);
}

void PopupSetting::ChangeLanguage() {
    PopupSelectLanguage::Show();
    Close();
}

// The event carries no value, so the new setting must be in the game data before this is called.
// The slider passes false, as one drag can bring many changes and each would click.
void PopupSetting::SettingChanged(bool withSound) {
    if (EventGlobalManager* hub = Evm()) hub->OnUpdateSetting.Invoke();
    if (withSound) AudioAssistant::Shot(TypeSound::Button);
}

void PopupSetting::Describe(engine::Fields<PopupSetting>& f) {
    f.Inherit<UIPanel>();
    f("vibraToggler", &PopupSetting::vibraToggler)("soundToggler", &PopupSetting::soundToggler);
    f("musicToggler", &PopupSetting::musicToggler)("camSensitiveSlider", &PopupSetting::camSensitiveSlider);
    f("currentLanguage", &PopupSetting::currentLanguage);
    f.Method("HandleToggleVibra", &PopupSetting::HandleToggleVibra);
    f.Method("HandleToggleSound", &PopupSetting::HandleToggleSound);
    f.Method("HandleToggleMusic", &PopupSetting::HandleToggleMusic);
    f.Method("HandleSetCamSensitive", &PopupSetting::HandleSetCamSensitive);
    f.Method("ChangeLanguage", &PopupSetting::ChangeLanguage);
}

ENGINE_REGISTER(PopupSetting);
