#pragma once
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Connection.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"

class SoundConfig;

// The one music and interface-sound player: music tracks by name with a fade between them,
// named one-shots on a shared source (a repeat within three frames is dropped), and the
// player's volumes whenever the settings change.
class AudioAssistant : public QLMonoBehaviour {
public:
    static engine::Ref<AudioAssistant> Instance;
    // Closed-music mode: the music plays at the config's closed volume.
    static bool closedBgm;
    // Sounds played since the buffer was last emptied.
    static std::vector<TypeSound> MixBuffer;
    static constexpr float MixBufferClearDelay = 0.05f;
    // The fixed step the fade and buffer counters add each frame.
    static constexpr float TimeUnScaleDentaTime = 0.02f;

    std::string currentTrack;
    engine::Ref<engine::SoundSource> music;
    engine::Ref<engine::SoundSource> sfx;

    engine::SoundSource* Music() const { return music.Get(); }
    // The music volume the fades aim at: the base volume (closed or not) times the saved one.
    float MusicVolume() const;

    static void Shot(TypeSound type);
    // Plays a clip once on the one-shot source, past the repeat buffer.
    static void Shot(const engine::SoundClip* clip);

    void PlayRandomMusic();
    void PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut);
    void Pause();
    void PlayAgain();
    void UpdateSoundSetting();
    void FadeOutMusic();
    void FadeInMusic();

    void OnEnable() override;
    static void Describe(engine::Fields<AudioAssistant>& f);

private:
    engine::Routine CrossFade(engine::SoundClip* target, float delay, float delayStartFadeOut);
    engine::Routine ClearMixBuffer();

    SoundConfig* _soundCfg = nullptr;
    engine::RoutineHandle _fade;
    // Music picks draw from their own numbers (seeded from the run's seed), so what plays never
    // moves the game's shared random numbers: a run plays the same with sound or without.
    engine::Random _picks;
    // Held from the first enable to the end, also while disabled.
    engine::Connection _settingListener;
};
