#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

// Sound through OpenAL Soft: one AL source per voice, one buffer per clip. Distance and volume
// are worked out by the engine (the same numbers the null back-end records); OpenAL pans
// positional voices around the listener.
class OpenALBackend : public AudioBackend {
public:
    ~OpenALBackend() override;

    // Opens a playback device (null: the default one); null with the reason when none opens.
    static std::unique_ptr<OpenALBackend> Open(const char* deviceName, std::string& error);
    // Opens a device that mixes into memory on request (for tests), in stereo at `frequency`.
    static std::unique_ptr<OpenALBackend> OpenLoopback(int frequency, std::string& error);
    // Mixes `frames` stereo frames of what sounds now (loopback devices only; else empty).
    std::vector<int16_t> Render(int frames);

    const char* Name() const override { return "openal"; }
    uint32_t Start(const SoundClip& clip, double offset, const VoiceSettings& settings,
                   std::string_view sourceName) override;
    void Update(uint32_t voice, const VoiceSettings& settings) override;
    void SetPaused(uint32_t voice, bool paused) override;
    void Stop(uint32_t voice) override;
    void SetListener(const Vec3& position, const Quat& rotation) override;

private:
    OpenALBackend() = default;
    bool MakeCurrent() const;
    unsigned BufferFor(const SoundClip& clip);
    void Apply(unsigned source, const VoiceSettings& s);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    bool loopback_ = false;
    void* render_ = nullptr;  // alcRenderSamplesSOFT of a loopback device
    // Keyed by the clip's object id: a new clip at a freed clip's address is another clip.
    std::unordered_map<uint64_t, unsigned> buffers_;
    std::unordered_map<uint32_t, unsigned> sources_;
    uint32_t next_ = 1;
};

}  // namespace engine
