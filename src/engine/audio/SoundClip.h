#pragma once
#include <memory>
#include <string>

#include "engine/audio/Wav.h"
#include "engine/content/Asset.h"

namespace engine {

// A sound from a WAV file under the content folder ({"type": "SoundClip", "file": "audio/x.wav"}),
// decoded when it loads.
class SoundClip : public Asset {
public:
    // The WAV's content path.
    std::string file;

    float Length() const { return static_cast<float>(pcm_.Length()); }
    double LengthPrecise() const { return pcm_.Length(); }
    int Frequency() const { return pcm_.frequency; }
    int Channels() const { return pcm_.channels; }
    const PcmData& Pcm() const { return pcm_; }

    // A clip made in code from samples (generated sounds and tests).
    static std::unique_ptr<SoundClip> FromPcm(std::string name, PcmData pcm);

    void OnLoaded() override;
    static void Describe(Fields<SoundClip>& f);

private:
    PcmData pcm_;
};

}  // namespace engine
