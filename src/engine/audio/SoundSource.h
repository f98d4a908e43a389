#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays sound clips from its object: one main voice (Play, loop, pause, play time) and any number
// of overlapping one-shots. Play time runs on the frame clock (not the time scale), times the
// pitch; a voice that does not loop ends after its clip's length.
class SoundSource : public Component {
public:
    SoundClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // Starts the clip whenever the source is enabled.
    bool playOnEnable = false;
    // 0: heard the same everywhere; 1: fully positional. In between mixes the two gains.
    float spatialBlend = 0;
    // Full volume up to minDistance, then falling as minDistance / distance until maxDistance.
    float minDistance = 1;
    float maxDistance = 500;

    // Plays `clip` from the start on the main voice (restarting it when it plays); a paused
    // source plays again.
    void Play();
    // Plays a clip once over whatever plays, at volume x volumeScale.
    void PlayOnce(const SoundClip* oneShot, float volumeScale = 1);
    // Stops the main voice and every one-shot.
    void Stop();
    void Pause();
    void Resume();
    // True while the main voice or a one-shot sounds; false while paused.
    bool IsPlaying() const;
    // Paused with voices to resume.
    bool IsPaused() const { return paused_ && !voices_.empty(); }
    // Seconds into the main voice's clip.
    float Time() const;
    void SetTime(float seconds);

    // The gain a voice of this source gets now: volume x scale x the listener volume x distance.
    float GainFor(float scale = 1) const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<SoundSource>& f);

private:
    friend class AudioSystem;
    struct Voice {
        const SoundClip* clip = nullptr;
        double time = 0;
        float scale = 1;
        bool oneShot = false;
        int64_t startFrame = 0;
        uint32_t handle = 0;
    };
    void Start(const SoundClip* c, float scale, bool oneShot, double offset);
    void StopVoice(Voice& v);
    // Moves the voices on by dt seconds and ends the finished ones.
    void Advance(float dt, int64_t frame);
    void PushSettings();
    VoiceSettings Settings(const Voice& v) const;

    std::vector<Voice> voices_;
    bool paused_ = false;
};

}  // namespace engine
