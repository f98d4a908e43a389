/*
 * Plays one sound at a time through a pooled source attached to this object, borrowed on the first
 * Play and kept until Stop gives it back. A one-shot also starts StopWhenDone, which returns the
 * source once the clip ends; a loop holds it until Stop or destruction.
 */
#include "Scripts/Audio/Sfx3D.h"

#include <algorithm>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"

void Sfx3D::Play(TypeSound sound, bool isLoop) {
    ConfigManager* cfg = Cfg();
    if (!cfg || !cfg->audioCfg) return;
    Play(cfg->audioCfg->GetAudio(sound), isLoop);
}

void Sfx3D::Play(engine::SoundClip* clip, bool isLoop) {
    if (!clip) return;
    if (!_audioSource) {
        if (!audioSourcePrefab) return;
        engine::Transform& t = GetTransform();
        engine::SceneObject* obj = SimplePool::Spawn(audioSourcePrefab, t.Position(), t.Rotation());
        if (!obj) return;
        obj->GetTransform().SetParent(&t);
        _audioSource = obj->GetComponent<engine::SoundSource>();
        if (!_audioSource) {
            SimplePool::Despawn(obj);
            return;
        }
        SetVolume(1);
    }
    // Without this, the watcher of an earlier one-shot would go on polling the same source and end
    // the new sound.
    engine::StopRoutine(_stopRoutine);
    _stopRoutine = {};
    _audioSource->loop = isLoop;
    _audioSource->clip = clip;
    _audioSource->Play();
    if (!isLoop) _stopRoutine = engine::Routines::Start(StopWhenDone());
}

engine::Routine Sfx3D::StopWhenDone() {
    engine::Ref<engine::SoundSource> source = _audioSource;
    do {
        co_await engine::NextFrame{};
    } while (source && source->IsPlaying());
    // Cleared first, so Stop does not try to stop the routine it is being called from.
    _stopRoutine = {};
    Stop();
}

void Sfx3D::TryPlay() {
    // A sound still playing is left alone, so repeated calls do not restart it.
    if (_audioSource && _audioSource->IsPlaying()) return;
    Play(audioClip, looping);
}

void Sfx3D::Stop() {
    if (!_audioSource) return;
    engine::StopRoutine(_stopRoutine);
    _stopRoutine = {};
    _audioSource->Stop();
    SimplePool::Despawn(&_audioSource->Object());
    _audioSource = nullptr;
}

float Sfx3D::DefaultVolume() {
    const float base = Cfg() && Cfg()->audioCfg ? Cfg()->audioCfg->volumeSfx : 1.0f;
    const float saved = Gm() ? Gm()->data.setting.soundVolume : 1.0f;
    return base * saved * volume;
}

// The target is a share of DefaultVolume(): with a config volume of 0.8, a saved 0.5 and `volume`
// at 1, a target of 0.5 gives 0.2.
void Sfx3D::SetVolume(float target) {
    if (_audioSource) _audioSource->volume = std::clamp(target, 0.0f, 1.0f) * DefaultVolume();
}

void Sfx3D::OnEnable() {
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        ListenWhileEnabled(hub->OnUpdateSetting, &Sfx3D::UpdateVolume);
    SetVolume(1);
}

void Sfx3D::OnDestroy() {
    // The stop routine is global and refers to this component: it must not outlive it.
    engine::StopRoutine(_stopRoutine);
    _stopRoutine = {};
    // Stop returns before its own cancel when no source is held, hence the separate one above.
    Stop();
}

void Sfx3D::Describe(engine::Fields<Sfx3D>& f) {
    f("audioSourcePrefab", &Sfx3D::audioSourcePrefab)("audioClip", &Sfx3D::audioClip);
    f("volume", &Sfx3D::volume)("looping", &Sfx3D::looping);
    f.Method("TryPlay", &Sfx3D::TryPlay);
    f.Method("Stop", &Sfx3D::Stop);
}

ENGINE_REGISTER(Sfx3D);
