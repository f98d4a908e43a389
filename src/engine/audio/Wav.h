#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded sound: interleaved signed 16-bit samples.
struct PcmData {
    int frequency = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    double Length() const { return frequency > 0 ? static_cast<double>(Frames()) / frequency : 0.0; }
};

// Reads a RIFF WAVE file of 8- or 16-bit integer or 32-bit float PCM, mono or stereo. On failure
// returns false with the reason in `error`.
bool DecodeWav(std::string_view bytes, PcmData& out, std::string& error);

}  // namespace engine
