#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Scripts/Audio/TypeSound.h"
#include "engine/audio/SoundClip.h"
#include "engine/content/Asset.h"

// The game's sounds and music: a clip per named sound, the music tracks and the base volumes.
class SoundConfig : public engine::Asset {
public:
    // A music track; several may share a name.
    struct Bgm {
        std::string name;
        engine::SoundClip* track = nullptr;
        static void Describe(engine::Fields<Bgm>& f);
    };
    // The clip of one named sound.
    struct Sfx {
        engine::SoundClip* audioClip = nullptr;
        TypeSound typeSound = TypeSound::Button;
        engine::SoundClip* Audioclip() const { return audioClip; }
        static void Describe(engine::Fields<Sfx>& f);
    };

    std::vector<Bgm> listBgm;
    std::vector<Sfx> listSfx;
    float volumeBgm = 0.5f;
    float volumeBgmClosed = 0.65f;
    float volumeSfx = 1.0f;

    // The clip of `type`; an unconfigured sound gets the Button clip. Null (logged) when neither
    // is configured.
    engine::SoundClip* GetAudio(TypeSound type);
    // Drops the look-up so the next GetAudio rebuilds it from listSfx.
    void ResetCache();

    static void Describe(engine::Fields<SoundConfig>& f);

private:
    std::unique_ptr<std::unordered_map<int, engine::SoundClip*>> _dictAudioClip;
};
