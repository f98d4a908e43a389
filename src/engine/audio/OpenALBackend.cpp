/*
 * Plays voices through OpenAL, on a real device or on a loopback device that mixes into memory.
 * Open and OpenLoopback make the device and context; Start then uploads a clip once, gives the
 * voice its own source and returns a handle that the later calls look up. The current context is
 * shared by the whole process, so methods that issue al calls select their own first.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/SoundClip.h"

namespace engine {

namespace {
std::string AlcError(ALCdevice* device) {
    // Reading the error also clears it. A null device asks about a failed open, where there is no
    // device to query.
    const ALCenum e = alcGetError(device);
    const ALCchar* text = alcGetString(device, e);
    return text ? text : "error " + std::to_string(e);
}
}  // namespace

std::unique_ptr<OpenALBackend> OpenALBackend::Open(const char* deviceName, std::string& error) {
    ALCdevice* device = alcOpenDevice(deviceName);
    if (!device) {
        error = "cannot open " + std::string(deviceName ? "'" + std::string(deviceName) + "'" : "the default device") +
                ": " + AlcError(nullptr);
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        error = "cannot create a context: " + AlcError(device);
        // Nothing owns the device yet, so it has to be closed by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenALBackend> b(new OpenALBackend());
    b->device_ = device;
    b->context_ = context;
    b->MakeCurrent();
    // The gain already includes distance, so OpenAL must not weaken it a second time.
    alDistanceModel(AL_NONE);
    return b;
}

std::unique_ptr<OpenALBackend> OpenALBackend::OpenLoopback(int frequency, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback devices";
        return nullptr;
    }
    // Extension functions are fetched by name at run time, and either may come back null.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device || !render) {
        error = "cannot open a loopback device: " + AlcError(nullptr);
        return nullptr;
    }
    // Pairs of key and value ended by 0. Stereo 16-bit output has to match the buffer that Render
    // fills.
    const ALCint attrs[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, frequency, 0};
    ALCcontext* context = alcCreateContext(device, attrs);
    if (!context) {
        error = "cannot create a loopback context: " + AlcError(device);
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenALBackend> b(new OpenALBackend());
    b->device_ = device;
    b->context_ = context;
    b->loopback_ = true;
    b->render_ = reinterpret_cast<void*>(render);
    b->MakeCurrent();
    alDistanceModel(AL_NONE);
    return b;
}

OpenALBackend::~OpenALBackend() {
    if (MakeCurrent()) {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // uses.
        for (auto& [id, source] : sources_) {
            alSourceStop(source);
            alDeleteSources(1, &source);
        }
        for (auto& [id, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    }
    // A context must not be current when it is destroyed, and it must go before its device.
    // Another instance selects its own context again on its next call.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

bool OpenALBackend::MakeCurrent() const {
    if (!context_) return false;
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    return true;
}

std::vector<int16_t> OpenALBackend::Render(int frames) {
    if (!loopback_ || frames <= 0) return {};
    // Two samples per frame: 100 frames fill 200 values.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_)(device_, out.data(), frames);
    return out;
}

unsigned OpenALBackend::BufferFor(const SoundClip& clip) {
    // Voices of one clip share a buffer, which lives until the back-end is destroyed.
    if (auto it = buffers_.find(clip.Id()); it != buffers_.end()) return it->second;
    const PcmData& pcm = clip.Pcm();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples here. The size is in bytes, so 1000 samples pass 2000.
    alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.frequency);
    buffers_[clip.Id()] = buffer;
    return buffer;
}

void OpenALBackend::Apply(unsigned source, const VoiceSettings& s) {
    alSourcef(source, AL_GAIN, s.gain);
    // OpenAL requires a pitch above 0, so zero and negative values become 0.001.
    alSourcef(source, AL_PITCH, s.pitch > 0 ? s.pitch : 1e-3f);
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    // A flat voice sits on the listener; a positional one is panned from where it is.
    alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    // Relative to the listener, the zero position means no direction and no panning.
    const Vec3 p = s.spatial ? s.position : Vec3(0);
    alSource3f(source, AL_POSITION, p.x, p.y, -p.z);
}

uint32_t OpenALBackend::Start(const SoundClip& clip, double offset, const VoiceSettings& settings, std::string_view) {
    // An empty clip gets no source; 0 tells the caller that nothing plays.
    if (!MakeCurrent() || clip.Pcm().samples.empty()) return 0;
    const ALuint buffer = BufferFor(clip);
    ALuint source = 0;
    alGetError();  // clear what an earlier call left
    alGenSources(1, &source);
    // Sources are a limited resource, so this can fail when many voices sound at once.
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(source, settings);
    // Set before playing, so that the clip's beginning is not heard first.
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset));
    alSourcePlay(source);
    // Our own counter rather than the AL name, which OpenAL may reuse after deletion; an old
    // handle then finds nothing instead of another voice.
    const uint32_t id = next_++;
    sources_[id] = source;
    return id;
}

void OpenALBackend::Update(uint32_t voice, const VoiceSettings& settings) {
    auto it = sources_.find(voice);
    if (it == sources_.end() || !MakeCurrent()) return;
    Apply(it->second, settings);
}

void OpenALBackend::SetPaused(uint32_t voice, bool paused) {
    auto it = sources_.find(voice);
    if (it == sources_.end() || !MakeCurrent()) return;
    if (paused) {
        alSourcePause(it->second);
    } else {
        // Resumes a paused source where it stood; a source already playing would start over.
        alSourcePlay(it->second);
    }
}

void OpenALBackend::Stop(uint32_t voice) {
    auto it = sources_.find(voice);
    if (it == sources_.end()) return;
    if (MakeCurrent()) {
        alSourceStop(it->second);
        // Returns the source to OpenAL for later voices.
        alDeleteSources(1, &it->second);
    }
    sources_.erase(it);
}

void OpenALBackend::SetListener(const Vec3& position, const Quat& rotation) {
    if (!MakeCurrent()) return;
    // OpenAL's space is right-handed; the game's is left-handed with +Z forward, so z flips.
    const Vec3 f = rotation * kForward, u = rotation * kUp;
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // Forward first, then up. An unrotated listener's forward of (0, 0, 1) becomes (0, 0, -1), the
    // way OpenAL faces by default.
    const ALfloat orientation[] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace engine
