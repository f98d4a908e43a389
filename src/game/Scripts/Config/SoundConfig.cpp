/*
 * Finds the clip for a named sound through a look-up built from listSfx on the first request.
 * Later requests reuse it, so changes to the list are not seen until the look-up is dropped and
 * built again.
 */
#include "Scripts/Config/SoundConfig.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void SoundConfig::Bgm::Describe(engine::Fields<Bgm>& f) { f("name", &Bgm::name)("track", &Bgm::track); }

void SoundConfig::Sfx::Describe(engine::Fields<Sfx>& f) { f("audioClip", &Sfx::audioClip)("typeSound", &Sfx::typeSound); }

engine::SoundClip* SoundConfig::GetAudio(TypeSound type) {
    if (!_dictAudioClip) {
        _dictAudioClip = std::make_unique<std::unordered_map<int, engine::SoundClip*>>();
        // emplace keeps the first entry, so when two list the same sound, the earlier clip wins.
        for (const Sfx& sfx : listSfx) _dictAudioClip->emplace(static_cast<int>(sfx.typeSound), sfx.audioClip);
    }
    // A sound that is listed with a null clip returns that null; the Button fallback serves only
    // sounds missing from the list.
    if (auto it = _dictAudioClip->find(static_cast<int>(type)); it != _dictAudioClip->end()) return it->second;
    auto fallback = _dictAudioClip->find(static_cast<int>(TypeSound::Button));
    if (fallback == _dictAudioClip->end()) {
        // Every unconfigured sound falls back to Button; without it there is nothing to play.
        engine::Log::Warning("[SoundConfig] no clip for " + engine::EnumName(type) + " and no Button clip");
        return nullptr;
    }
    return fallback->second;
}

void SoundConfig::ResetCache() {
    if (_dictAudioClip && !_dictAudioClip->empty()) _dictAudioClip.reset();
}

void SoundConfig::Describe(engine::Fields<SoundConfig>& f) {
    f("listBgm", &SoundConfig::listBgm)("listSfx", &SoundConfig::listSfx);
    f("volumeBgm", &SoundConfig::volumeBgm)("volumeBgmClosed", &SoundConfig::volumeBgmClosed);
    f("volumeSfx", &SoundConfig::volumeSfx);
}

ENGINE_REGISTER(SoundConfig);
