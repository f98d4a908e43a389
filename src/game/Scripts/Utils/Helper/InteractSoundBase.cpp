/*
 * Wraps one sound source and keeps its volume in step with the sound setting, on enable and at
 * each settings event while enabled. Playing never checks the setting: with the sound off the
 * source still plays, at volume 0. Without a source each call does nothing.
 */
#include "Scripts/Utils/Helper/InteractSoundBase.h"

#include "Scripts/Data/GameData.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void InteractSoundBase::OnCreate() {
    if (!source) source = GetComponent<engine::SoundSource>();
}

void InteractSoundBase::OnEnable() {
    // Applied at once, since a change of the setting made while this was disabled was not heard.
    UpdateVolume();
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnUpdateSetting, &InteractSoundBase::UpdateVolume);
}

void InteractSoundBase::UpdateVolume() {
    engine::SoundSource* s = source.Get();
    if (!s) return;
    // Without a game (a test scene, a demo) the setting's default applies.
    const float soundVolume = GameManager::HasInstance() ? GameManager::Instance()->data.setting.soundVolume
                                                         : GameData::SettingData{}.soundVolume;
    // The setting acts as a switch, not a scale: with normalVolume = 0.8 a setting of 0.3 gives
    // 0.8, and 0 gives 0.
    s->volume = soundVolume > 0 ? normalVolume : 0;
}

void InteractSoundBase::Play() {
    if (engine::SoundSource* s = source.Get()) s->Play();
}

void InteractSoundBase::Stop() {
    if (engine::SoundSource* s = source.Get()) s->Stop();
}

void InteractSoundBase::TryPlay() {
    if (!IsPlaying()) Play();
}

void InteractSoundBase::Play(engine::SoundClip* clip) {
    engine::SoundSource* s = source.Get();
    if (!s) return;
    // The clip stays on the source, so a later Play without an argument or a TryPlay uses it too.
    s->clip = clip;
    s->Play();
}

bool InteractSoundBase::IsPlaying() const { return source && source->IsPlaying(); }

void InteractSoundBase::Describe(engine::Fields<InteractSoundBase>& f) {
    f("source", &InteractSoundBase::source)("normalVolume", &InteractSoundBase::normalVolume, {0.0f, 1.0f});
    f.Method("Play", static_cast<void (InteractSoundBase::*)()>(&InteractSoundBase::Play));
    f.Method("Stop", &InteractSoundBase::Stop);
    f.Method("TryPlay", &InteractSoundBase::TryPlay);
}

ENGINE_REGISTER(InteractSoundBase);
