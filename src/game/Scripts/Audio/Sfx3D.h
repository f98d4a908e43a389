#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/routine/Routine.h"

// An object's own positional sound, on a pooled source it holds only while it sounds; its
// volume follows the settings.
class Sfx3D : public QLMonoBehaviour {
public:
    // The template (an object with a SoundSource) the pool copies.
    engine::SceneObject* audioSourcePrefab = nullptr;
    engine::SoundClip* audioClip = nullptr;
    float volume = 1;
    bool looping = false;

    void Play(TypeSound sound, bool isLoop);
    void Play(engine::SoundClip* clip, bool isLoop);
    void Play(engine::SoundClip* clip) { Play(clip, false); }
    void Play(bool isLoop) { Play(audioClip, isLoop); }
    // Plays the own clip unless it is already sounding.
    void TryPlay();
    void Stop();
    void SetVolume(float target);
    void UpdateVolume() { SetVolume(1); }
    float DefaultVolume();
    float ClipLength() const { return audioClip ? audioClip->Length() : 0; }
    // The pooled source while the object sounds.
    engine::SoundSource* Source() const { return _audioSource.Get(); }

    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<Sfx3D>& f);

private:
    engine::Routine StopWhenDone();

    engine::Ref<engine::SoundSource> _audioSource;
    engine::RoutineHandle _stopRoutine;
};
