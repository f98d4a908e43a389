#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/ActiveSet.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class SoundSource;
class SoundListener;

// Runs the voices of every enabled sound source on the frame clock and hands them to the
// back-end: the null one unless OpenAL was asked for and a device opened.
class AudioSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = 200;
    static AudioSystem& Get();
    static AudioSystem* Find();

    AudioSystem();
    ~AudioSystem() override;

    AudioBackend& Backend() { return *backend_; }
    // The null back-end when it is the one in use, else null.
    NullAudioBackend* Null() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }
    // Switches to OpenAL on the named (or default) device. Without a device, sound stays on the
    // null back-end, the reason is logged once, and this returns false.
    bool UseOpenAL(const char* deviceName = nullptr);
    // Puts in another back-end (null: the null back-end); what sounds carries on there.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    float masterVolume = 1;

    void AfterUpdate() override;

    ActiveSet<SoundSource> sources;
    ActiveSet<SoundListener> listeners;

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
