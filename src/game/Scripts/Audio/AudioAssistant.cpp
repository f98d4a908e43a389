/*
 * Plays music on one source and one-shot sounds on another, with the static shots reaching the
 * player through Instance. A music request goes from a track name to a clip and into CrossFade, a
 * routine that reads MusicVolume() at each step, so a setting changed during a fade takes effect.
 * Named shots pass through MixBuffer, which ClearMixBuffer empties at a steady pace. OnEnable must
 * find the sound config: without it the music volume is 0 and named shots stay silent.
 */
#include "Scripts/Audio/AudioAssistant.h"

#include <algorithm>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

engine::Ref<AudioAssistant> AudioAssistant::Instance;
bool AudioAssistant::closedBgm = false;
std::vector<TypeSound> AudioAssistant::MixBuffer = [] {
    std::vector<TypeSound> buffer;
    buffer.reserve(32);
    return buffer;
}();

namespace {
constexpr float kEpsilon = 1e-4f;
}

float AudioAssistant::MusicVolume() const {
    if (!_soundCfg) return 0;
    // The closed volume counts here too, so a track change in closed mode keeps its level.
    const float base = closedBgm ? _soundCfg->volumeBgmClosed : _soundCfg->volumeBgm;
    if (!GameManager::HasInstance()) return base;
    return base * GameManager::Instance()->data.setting.musicVolume;
}

void AudioAssistant::Shot(TypeSound type) {
    if (type == TypeSound::None) return;
    if (std::find(MixBuffer.begin(), MixBuffer.end(), type) != MixBuffer.end()) return;
    // Recorded before the player is checked, so a sound asked for with no player still blocks its
    // repeats until the next clear.
    MixBuffer.push_back(type);
    AudioAssistant* player = Instance.Get();
    if (!player || !player->sfx || !player->_soundCfg) return;
    if (engine::SoundClip* clip = player->_soundCfg->GetAudio(type)) player->sfx->PlayOnce(clip);
}

void AudioAssistant::Shot(const engine::SoundClip* clip) {
    AudioAssistant* player = Instance.Get();
    if (player && player->sfx && clip) player->sfx->PlayOnce(clip);
}

void AudioAssistant::PlayRandomMusic() {
    if (!_soundCfg || _soundCfg->listBgm.empty()) {
        engine::Log::Warning("[AudioAssistant] no music tracks configured");
        return;
    }
    const auto& list = _soundCfg->listBgm;
    const int pick = _picks.Range(0, static_cast<int>(list.size()));
    // Goes by name, so when several tracks share it PlayMusic draws again among them.
    PlayMusic(list[pick].name, 0.3f, 0);
}

// An unknown name still becomes currentTrack but leaves the present music playing, and an empty
// one changes nothing. `delay` sets the length of both fades, `delayStartFadeOut` the silence
// between them.
void AudioAssistant::PlayMusic(const std::string& trackName, float delay, float delayStartFadeOut) {
    engine::SoundClip* target = nullptr;
    if (!trackName.empty()) {
        currentTrack = trackName;
        std::vector<engine::SoundClip*> found;
        if (_soundCfg) {
            for (const auto& bgm : _soundCfg->listBgm) {
                if (bgm.name == trackName) found.push_back(bgm.track);
            }
        }
        if (found.empty()) {
            engine::Log::Warning("[AudioAssistant] no music track named '" + trackName + "'");
        } else {
            target = found[_picks.Range(0, static_cast<int>(found.size()))];
        }
    }
    if (!target || !music) return;
    // One fade at a time: a new one takes over from where the running one left the volume.
    engine::StopRoutine(_fade);
    _fade = engine::StartRoutine(this, CrossFade(target, delay, delayStartFadeOut));
}

engine::Routine AudioAssistant::CrossFade(engine::SoundClip* target, float delay, float delayStartFadeOut) {
    // The volume factor is the counter itself, counted in whole steps so rounding adds no frame.
    if (music && music->clip) {
        // With a delay of 0.3 this runs 15 frames, the factor falling from 0.30 to 0.02; a delay
        // of 0 skips it.
        for (int i = 0; delay - i * TimeUnScaleDentaTime > kEpsilon; ++i) {
            // The source can go away while the routine is suspended, so it is checked again after
            // each wait.
            if (!music) co_return;
            music->volume = (delay - i * TimeUnScaleDentaTime) * MusicVolume();
            co_await engine::NextFrame{};
        }
    }
    if (!music) co_return;
    music->Stop();
    music->clip = target;
    if (!target) co_return;
    co_await engine::Wait(delayStartFadeOut);
    if (!music) co_return;
    if (!music->IsPlaying()) music->Play();
    for (int i = 0; i * TimeUnScaleDentaTime < delay - kEpsilon; ++i) {
        if (!music) co_return;
        music->volume = i * TimeUnScaleDentaTime * MusicVolume();
        co_await engine::NextFrame{};
    }
    // With a delay of 0.3 the rising factor ends at 0.28, so the full volume is set here.
    if (music) music->volume = MusicVolume();
}

// The counter goes by frames, not by real time: after a clear the checks see 0.02, 0.04 and 0.06,
// and the third one clears again. A repeat is therefore dropped for at most three frames, and for
// fewer when the first sound came late in the cycle.
engine::Routine AudioAssistant::ClearMixBuffer() {
    float counter = 0;
    while (true) {
        if (counter >= MixBufferClearDelay - kEpsilon) {
            MixBuffer.clear();
            counter = 0;
        }
        counter += TimeUnScaleDentaTime;
        co_await engine::NextFrame{};
    }
}

void AudioAssistant::Pause() {
    if (music) music->Pause();
}

void AudioAssistant::PlayAgain() {
    if (music) music->Resume();
}

void AudioAssistant::UpdateSoundSetting() {
    if (!GameManager::HasInstance() || !_soundCfg) return;
    const auto& setting = GameManager::Instance()->data.setting;
    if (sfx) sfx->volume = _soundCfg->volumeSfx * setting.soundVolume;
    if (music) music->volume = (closedBgm ? _soundCfg->volumeBgmClosed : _soundCfg->volumeBgm) * setting.musicVolume;
}

void AudioAssistant::FadeOutMusic() {
    // Set at once, without a routine; FadeInMusic puts MusicVolume() back.
    if (music) music->volume = 0.1f;
}

void AudioAssistant::FadeInMusic() {
    if (music) music->volume = MusicVolume();
}

void AudioAssistant::OnEnable() {
    // A second assistant destroys its own object and leaves the first in charge; the same one
    // enabled again passes.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(&Object());
        return;
    }
    Instance = this;
    _picks.Seed(engine::Runtime::Current().Options().seed);
    // The assistant lives in the splash scene with the other long-lived managers and must outlive
    // it: gone with it, the level's music and every sound effect had no one to play them.
    engine::KeepAcrossScenes(&Object());
    if (ConfigManager* cfg = ConfigManager::Instance()) _soundCfg = cfg->audioCfg;
    engine::StartRoutine(this, ClearMixBuffer());
    // The connection outlasts a disable, so the listener check keeps a later enable from
    // subscribing twice.
    if (EventGlobalManager* hub = EventGlobalManager::Instance(); hub && !_settingListener) {
        _settingListener = hub->OnUpdateSetting.Connect(this, &AudioAssistant::UpdateSoundSetting);
    }
}

void AudioAssistant::Describe(engine::Fields<AudioAssistant>& f) {
    f("currentTrack", &AudioAssistant::currentTrack)("music", &AudioAssistant::music)("sfx", &AudioAssistant::sfx);
    f.Method("PlayRandomMusic", &AudioAssistant::PlayRandomMusic);
    f.Method("Pause", &AudioAssistant::Pause);
    f.Method("PlayAgain", &AudioAssistant::PlayAgain);
}

ENGINE_REGISTER(AudioAssistant);
