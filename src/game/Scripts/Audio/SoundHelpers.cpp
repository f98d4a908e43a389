/*
 * Small components that scene events call to make sound. PlaySoundHelper and BgmHelper pass their
 * calls on to AudioAssistant, AudioListHelper hands a clip to its own event, and BgmAudioHelper
 * drives a source of its own. SetClosed changes the shared closed flag and then raises
 * OnUpdateSetting, the same event on which an enabled BgmAudioHelper recomputes its volume.
 */
#include "Scripts/Audio/SoundHelpers.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void PlaySoundHelper::Play() { AudioAssistant::Shot(sound); }

void PlaySoundHelper::Describe(engine::Fields<PlaySoundHelper>& f) {
    f("sound", &PlaySoundHelper::sound);
    f.Method("Play", &PlaySoundHelper::Play);
}

void AudioListHelper::Play(int number) {
    // With three clips, 3 passes on clips[2], while 0 or 4 does nothing.
    if (number < 1 || number > static_cast<int>(clips.size())) return;
    onPlay.Invoke(clips[number - 1]);
}

void AudioListHelper::Describe(engine::Fields<AudioListHelper>& f) {
    f("clips", &AudioListHelper::clips)("onPlay", &AudioListHelper::onPlay);
    f.Method("Play", &AudioListHelper::Play);
}

void BgmAudioHelper::Play() {
    if (source) source->Play();
}

void BgmAudioHelper::Stop() {
    if (source) source->Stop();
}

void BgmAudioHelper::HandleUpdateSettings() {
    if (!source || !GameManager::HasInstance()) return;
    // The setting acts as a switch and not as a scale: any value above 0 gives the full
    // normalVolume.
    source->volume = GameManager::Instance()->data.setting.musicVolume > 0 ? normalVolume : 0;
}

void BgmAudioHelper::OnCreate() {
    // A source set in the scene is kept; the lookup only fills an empty reference.
    if (!source) source = GetComponent<engine::SoundSource>();
}

void BgmAudioHelper::OnEnable() {
    // The event manager must exist before this component is enabled, as the subscription is tried
    // only here.
    if (EventGlobalManager::HasInstance()) {
        ListenWhileEnabled(EventGlobalManager::Instance()->OnUpdateSetting, &BgmAudioHelper::HandleUpdateSettings);
    }
}

void BgmAudioHelper::Describe(engine::Fields<BgmAudioHelper>& f) {
    f("source", &BgmAudioHelper::source)("normalVolume", &BgmAudioHelper::normalVolume);
    f.Method("Play", &BgmAudioHelper::Play);
    f.Method("Stop", &BgmAudioHelper::Stop);
}

namespace {
void SetClosed(bool closed) {
    // The flag is set before the event is raised, so a listener that reads it sees the new value.
    // BgmHelper also comes through here on start, which clears the flag.
    AudioAssistant::closedBgm = closed;
    if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
}
}  // namespace

void BgmHelper::EnableClosed() { SetClosed(true); }
void BgmHelper::DisableClosed() { SetClosed(false); }

void BgmHelper::TurnOnBgm() {
    if (AudioAssistant::Instance) AudioAssistant::Instance->PlayAgain();
}

void BgmHelper::TurnOffBgm() {
    if (AudioAssistant::Instance) AudioAssistant::Instance->Pause();
}

void BgmHelper::Describe(engine::Fields<BgmHelper>& f) {
    f.Method("EnableClosed", &BgmHelper::EnableClosed);
    f.Method("DisableClosed", &BgmHelper::DisableClosed);
    f.Method("TurnOnBgm", &BgmHelper::TurnOnBgm);
    f.Method("TurnOffBgm", &BgmHelper::TurnOffBgm);
}

ENGINE_REGISTER(PlaySoundHelper);
ENGINE_REGISTER(AudioListHelper);
ENGINE_REGISTER(BgmAudioHelper);
ENGINE_REGISTER(BgmHelper);
