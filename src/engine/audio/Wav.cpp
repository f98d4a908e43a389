/*
 * Walks the chunks of a WAVE file held in memory and converts its sound to signed 16-bit samples.
 * The format chunk must come before the data chunk, since it tells how to read the samples; chunks
 * of other kinds are skipped, and decoding ends at the first data chunk. The output is written
 * only after the format has been accepted, so a failed call leaves it as it was.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Builds the number from its lowest byte up, whatever the machine's byte order. The cast to
// uint8_t comes first because a plain char may be signed and would spread its sign bit over the
// higher bytes. The caller makes sure that four bytes are there.
uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
}  // namespace

bool DecodeWav(std::string_view b, PcmData& out, std::string& error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // The loop condition guarantees body <= b.size(), so the subtraction cannot wrap, whereas
        // body + size could where size_t is 32 bits.
        if (size > b.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (id == "fmt ") {
            // The fields read below reach up to byte 15 of the chunk.
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format.
            if (format == 0xFFFE && size >= 26) format = U16(b, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "the data comes before the format";
                return false;
            }
            const bool pcm8 = format == 1 && bits == 8, pcm16 = format == 1 && bits == 16;
            const bool float32 = format == 3 && bits == 32;
            if (!(pcm8 || pcm16 || float32) || channels < 1 || channels > 2 || rate == 0) {
                error = "unsupported format (format " + std::to_string(format) + ", " + std::to_string(bits) +
                        " bits, " + std::to_string(channels) + " channels)";
                return false;
            }
            const size_t bytesPer = static_cast<size_t>(bits / 8);
            // Bytes at the end that do not fill a whole sample are dropped.
            const size_t count = size / bytesPer;
            out.frequency = static_cast<int>(rate);
            out.channels = channels;
            out.samples.resize(count);
            for (size_t i = 0; i < count; ++i) {
                const size_t p = body + i * bytesPer;
                if (pcm8) {
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    out.samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(b[p])) - 128) * 256);
                } else if (pcm16) {
                    out.samples[i] = static_cast<int16_t>(U16(b, p));
                } else {
                    const uint32_t raw = U32(b, p);
                    float f;
                    std::memcpy(&f, &raw, sizeof f);
                    // Clamping comes before scaling, so a sample of 1.5 becomes 32767 and does not
                    // overflow int16_t.
                    out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
                }
            }
            // Keeps whole frames only: five stereo samples are cut to four.
            out.samples.resize(count - count % static_cast<size_t>(channels));
            return true;
        }
        // A chunk of 5 bytes is followed by one padding byte, which its size does not count.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

}  // namespace engine
