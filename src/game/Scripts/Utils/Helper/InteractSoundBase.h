#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/audio/SoundSource.h"

// An object's interaction sound on its own source, silent while the player has the sound off.
class InteractSoundBase : public QLMonoBehaviour {
public:
    // The object's own source when the content leaves it empty.
    engine::Ref<engine::SoundSource> source;
    float normalVolume = 1;

    void Play();
    void Stop();
    // Plays unless it is playing already.
    void TryPlay();
    void Play(engine::SoundClip* clip);
    engine::SoundSource* Source() const { return source.Get(); }
    bool IsPlaying() const;
    // The volume from the saved sound setting: `normalVolume` while it is above 0, else 0.
    void UpdateVolume();

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<InteractSoundBase>& f);
};
