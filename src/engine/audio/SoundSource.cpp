/*
 * Turns a source's fields into back-end voices and keeps their play time on its own clock. Start
 * gives a voice its back-end handle, Advance moves the clocks and drops voices whose clip is over,
 * and PushSettings sends the current gain, pitch and position for those that remain. A handle of 0
 * marks a stopped voice that is still to be erased from the list. The pause flag belongs to the
 * whole source, so it holds the main voice and the one-shots together.
 */
#include "engine/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundListener.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// Frame times are float sums; a voice due to end at a frame's end must not run a frame over.
constexpr double kSlack = 1e-5;
}  // namespace

void SoundSource::Describe(Fields<SoundSource>& f) {
    f("clip", &SoundSource::clip)("volume", &SoundSource::volume)("pitch", &SoundSource::pitch);
    f("loop", &SoundSource::loop)("mute", &SoundSource::mute)("playOnEnable", &SoundSource::playOnEnable);
    f("spatialBlend", &SoundSource::spatialBlend)("minDistance", &SoundSource::minDistance);
    f("maxDistance", &SoundSource::maxDistance);
    f.Method("Play", &SoundSource::Play).Method("Stop", &SoundSource::Stop);
    f.Method("Pause", &SoundSource::Pause).Method("Resume", &SoundSource::Resume);
}

float SoundSource::GainFor(float scale) const {
    if (mute) return 0;
    float gain = std::max(0.0f, volume) * scale * SoundListener::Volume();
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0) {
        const SoundListener* l = SoundListener::Active();
        const Vec3 ear = l ? l->GetTransform().Position() : Vec3(0);
        // The floor keeps minD / d defined when minDistance is 0 and the source sits exactly at
        // the ear.
        const float minD = std::max(minDistance, 1e-4f);
        // The upper bound is at least minD, as clamp needs ordered limits. Past maxDistance the
        // gain stops falling but does not reach zero: with 1 and 500 it stays at 0.002. At
        // distance 4 with minDistance 1 and blend 0.5, the factor is 0.5 + 0.5 * 0.25 = 0.625.
        const float d = std::clamp(glm::distance(GetTransform().Position(), ear), minD, std::max(minD, maxDistance));
        gain *= (1 - blend) + blend * (minD / d);
    }
    return gain;
}

VoiceSettings SoundSource::Settings(const Voice& v) const {
    VoiceSettings s;
    s.gain = GainFor(v.scale);
    s.pitch = pitch;
    // A one-shot ignores the loop field, so it ends after one pass even on a looping source.
    s.loop = !v.oneShot && loop;
    s.spatial = spatialBlend > 0;
    s.position = GetTransform().Position();
    return s;
}

void SoundSource::Start(const SoundClip* c, float scale, bool oneShot, double offset) {
    if (!c || !IsActiveAndEnabled()) return;
    Voice v;
    v.clip = c;
    v.scale = scale;
    v.oneShot = oneShot;
    v.time = offset;
    v.startFrame = engine::Time::FrameCount();
    AudioBackend& backend = AudioSystem::Get().Backend();
    v.handle = backend.Start(*c, offset, Settings(v), Object().name);
    // A one-shot added to a paused source must wait as well, and starts to sound with the others
    // at Resume.
    if (paused_) backend.SetPaused(v.handle, true);
    voices_.push_back(v);
}

void SoundSource::StopVoice(Voice& v) {
    // Clearing the handle makes a second call do nothing. The voice stays in the list, so callers
    // can loop over it and erase afterwards.
    if (v.handle == 0) return;
    if (auto* sys = AudioSystem::Find()) sys->Backend().Stop(v.handle);
    v.handle = 0;
}

void SoundSource::Play() {
    // Resuming first also lets paused one-shots go on, and clears the flag so that Start does not
    // pause the new main voice.
    Resume();
    for (auto& v : voices_) {
        if (!v.oneShot) StopVoice(v);
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
    Start(clip, 1, false, 0);
}

void SoundSource::PlayOnce(const SoundClip* oneShot, float volumeScale) { Start(oneShot, volumeScale, true, 0); }

void SoundSource::Stop() {
    for (auto& v : voices_) StopVoice(v);
    voices_.clear();
    paused_ = false;
}

void SoundSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (auto* sys = AudioSystem::Find()) {
        for (auto& v : voices_) sys->Backend().SetPaused(v.handle, true);
    }
}

void SoundSource::Resume() {
    if (!paused_) return;
    paused_ = false;
    if (auto* sys = AudioSystem::Find()) {
        for (auto& v : voices_) sys->Backend().SetPaused(v.handle, false);
    }
}

bool SoundSource::IsPlaying() const { return !voices_.empty() && !paused_; }

float SoundSource::Time() const {
    for (const auto& v : voices_) {
        if (!v.oneShot) return static_cast<float>(v.time);
    }
    return 0;
}

void SoundSource::SetTime(float seconds) {
    for (auto& v : voices_) {
        if (v.oneShot) continue;
        // The back-end restarts the voice at the new place.
        const double length = v.clip->LengthPrecise();
        // Only a main voice that exists can be moved; without one the call has no effect. A time
        // outside the clip goes to its nearest end.
        v.time = std::clamp<double>(seconds, 0.0, length);
        // The old handle has to be stopped before the new one overwrites it, or that sound could
        // no longer be reached.
        StopVoice(v);
        AudioBackend& backend = AudioSystem::Get().Backend();
        v.handle = backend.Start(*v.clip, v.time, Settings(v), Object().name);
        if (paused_) backend.SetPaused(v.handle, true);
    }
}

void SoundSource::Advance(float dt, int64_t frame) {
    if (paused_) return;
    // A negative pitch counts as 0 here, so the clock stands still and does not run backwards.
    const double step = static_cast<double>(dt) * std::max(0.0f, pitch);
    for (auto& v : voices_) {
        // A voice started during this frame has not been heard yet.
        if (v.startFrame >= frame) continue;
        v.time += step;
        const double length = v.clip->LengthPrecise();
        // A clip of length 0 must not enter the wrapping loop, which would never end; it is
        // stopped below instead. With length 2, a time of 1.9 and a step of 0.3 give 2.2, which
        // wraps to 0.2.
        if (!v.oneShot && loop && length > 0) {
            while (v.time + kSlack >= length) v.time -= length;
            // The slack can wrap a voice just short of the end, leaving a tiny negative time.
            v.time = std::max(0.0, v.time);
        } else if (v.time + kSlack >= length) {
            StopVoice(v);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.handle == 0; });
}

void SoundSource::PushSettings() {
    if (voices_.empty()) return;
    AudioBackend& backend = AudioSystem::Get().Backend();
    for (const auto& v : voices_) backend.Update(v.handle, Settings(v));
}

void SoundSource::OnEnable() {
    AudioSystem::Get().sources.Add(this);
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() {
    // Stopping clears the pause flag too, so a source enabled again starts unpaused and with no
    // voices.
    Stop();
    if (auto* sys = AudioSystem::Find()) sys->sources.Remove(this);
}

ENGINE_REGISTER(SoundSource);

}  // namespace engine
