/*
 * Keeps the books for sound that is never heard: Start logs a play and opens a voice, and later
 * calls change or remove that voice by its handle.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"

namespace engine {

uint32_t NullAudioBackend::Start(const SoundClip& clip, double offset, const VoiceSettings& settings,
                                 std::string_view sourceName) {
    plays_.push_back({clip.name, std::string(sourceName), settings, offset, Time::FrameCount()});
    // Handles count up from 1, as 0 means failure to callers.
    const uint32_t id = next_++;
    voices_[id] = {clip.name, settings, false};
    return id;
}

void NullAudioBackend::Update(uint32_t voice, const VoiceSettings& settings) {
    // Unknown or stopped handles are ignored.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullAudioBackend::SetPaused(uint32_t voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

// Removes only the voice; its entry in plays_ stays.
void NullAudioBackend::Stop(uint32_t voice) { voices_.erase(voice); }

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(uint32_t voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
