#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SoundClip;

// What a voice sounds like now: its final gain (volumes and distance applied), pitch, loop, and
// where it is when it is positional.
struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position{0, 0, 0};
};

// Where sound goes. The engine keeps every voice's play time on the game clock and tells the
// back-end when voices start, change, pause and stop; the back-end only makes them heard.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Starts the clip `offset` seconds in; returns a handle, 0 when it cannot play.
    virtual uint32_t Start(const SoundClip& clip, double offset, const VoiceSettings& settings,
                           std::string_view sourceName) = 0;
    virtual void Update(uint32_t voice, const VoiceSettings& settings) = 0;
    virtual void SetPaused(uint32_t voice, bool paused) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;
};

// The headless back-end: plays nothing and records every start, for tests and scripted runs.
class NullAudioBackend : public AudioBackend {
public:
    struct Play {
        std::string clip;
        std::string source;
        VoiceSettings settings;
        double offset = 0;
        int64_t frame = 0;
    };
    struct Voice {
        std::string clip;
        VoiceSettings settings;
        bool paused = false;
    };

    const char* Name() const override { return "null"; }
    uint32_t Start(const SoundClip& clip, double offset, const VoiceSettings& settings,
                   std::string_view sourceName) override;
    void Update(uint32_t voice, const VoiceSettings& settings) override;
    void SetPaused(uint32_t voice, bool paused) override;
    void Stop(uint32_t voice) override;
    void SetListener(const Vec3&, const Quat&) override {}

    // Every start so far, in order.
    const std::vector<Play>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // The voices sounding now.
    const std::unordered_map<uint32_t, Voice>& Voices() const { return voices_; }
    const Voice* FindVoice(uint32_t voice) const;

private:
    std::vector<Play> plays_;
    std::unordered_map<uint32_t, Voice> voices_;
    uint32_t next_ = 1;
};

}  // namespace engine
