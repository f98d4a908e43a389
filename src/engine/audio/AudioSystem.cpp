/*
 * Drives the enabled sound sources once per frame and owns the back-end they play through. The
 * back-end is never null after construction, and it can be swapped while sounds are playing.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Creates the system on first use, while Find returns null if there is no runtime or system.
AudioSystem& AudioSystem::Get() { return Runtime::Current().GetOrCreateSystem<AudioSystem>(kOrder); }

AudioSystem* AudioSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<AudioSystem>() : nullptr;
}

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::UseOpenAL(const char* deviceName) {
    std::string error;
    auto backend = OpenALBackend::Open(deviceName, error);
    if (!backend) {
        Log::Warning("audio: no sound device (" + error + "); sound is off");
        // The back-end in use is left in place.
        return false;
    }
    SetBackend(std::move(backend));
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Voices stop on the old back-end and start again on the new one where they had got to.
    sources.ForEach([](SoundSource& s) {
        for (auto& v : s.voices_) s.StopVoice(v);
    });
    // This destroys the old back-end, so its voices must be stopped before here, while their
    // handles still mean something.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    sources.ForEach([this](SoundSource& s) {
        for (auto& v : s.voices_) {
            // A voice that was 2.5 s in starts at offset 2.5 and gets a new handle.
            v.handle = backend_->Start(*v.clip, v.time, s.Settings(v), s.Object().name);
            // Start begins playing at once, so a paused source has to be paused again.
            if (s.paused_) backend_->SetPaused(v.handle, true);
        }
    });
}

void AudioSystem::AfterUpdate() {
    if (SoundListener* l = SoundListener::Active()) {
        const Transform& t = l->GetTransform();
        backend_->SetListener(t.Position(), t.Rotation());
    }
    // Unscaled time keeps sounds advancing at normal speed when game time is slowed or stopped.
    const float dt = Time::UnscaledDeltaTime();
    const int64_t frame = Time::FrameCount();
    sources.ForEach([dt, frame](SoundSource& s) {
        s.Advance(dt, frame);
        s.PushSettings();
    });
}

}  // namespace engine
