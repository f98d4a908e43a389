/*
 * Keeps the enabled listeners in the audio system's list and reads and writes the master volume
 * there, so the volume belongs to the system and not to a listener.
 */
#include "engine/audio/SoundListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Fields.h"

namespace engine {

float SoundListener::Volume() {
    // Without an audio system the volume reads as 1, which leaves gains unchanged.
    auto* sys = AudioSystem::Find();
    return sys ? sys->masterVolume : 1.0f;
}

void SoundListener::SetVolume(float v) { AudioSystem::Get().masterVolume = std::max(0.0f, v); }

SoundListener* SoundListener::Active() {
    auto* sys = AudioSystem::Find();
    if (!sys) return nullptr;
    const auto all = sys->listeners.Items();
    return all.empty() ? nullptr : all.back();
}

void SoundListener::OnEnable() { AudioSystem::Get().listeners.Add(this); }

void SoundListener::OnDisable() {
    if (auto* sys = AudioSystem::Find()) sys->listeners.Remove(this);
}

void SoundListener::Describe(Fields<SoundListener>&) {}

ENGINE_REGISTER(SoundListener);

}  // namespace engine
