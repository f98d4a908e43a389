#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/SceneEvent.h"

// Plays a named sound from a scene event.
class PlaySoundHelper : public QLMonoBehaviour {
public:
    TypeSound sound = TypeSound::Button;
    void Play();
    static void Describe(engine::Fields<PlaySoundHelper>& f);
};

// Hands one of its clips, numbered from 1, to a scene event.
class AudioListHelper : public QLMonoBehaviour {
public:
    std::vector<engine::SoundClip*> clips;
    engine::SceneEvent<engine::SoundClip*> onPlay;
    void Play(int number);
    static void Describe(engine::Fields<AudioListHelper>& f);
};

// A local music source (the piano, the live stream) that goes silent when the music setting is 0.
class BgmAudioHelper : public QLMonoBehaviour {
public:
    engine::Ref<engine::SoundSource> source;
    float normalVolume = 1;

    void Play();
    void Stop();
    bool IsPlaying() const { return source && source->IsPlaying(); }
    void HandleUpdateSettings();

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<BgmAudioHelper>& f);
};

// Scene-event switches for the closed-music mode and the music itself.
class BgmHelper : public QLMonoBehaviour {
public:
    void EnableClosed();
    void DisableClosed();
    void TurnOnBgm();
    void TurnOffBgm();

    void OnStart() override { DisableClosed(); }
    static void Describe(engine::Fields<BgmHelper>& f);
};
