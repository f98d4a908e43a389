/*
 * Plays the baby's giggles and its looping cry through one sound source. The _isCry flag makes
 * repeated Cry or CancelCry calls harmless to the playback, and the volume is set on the source
 * when enabled and again at each settings update.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabySound.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void BabySound::OnCreate() {
    // A source assigned beforehand wins over the one found on the object.
    if (!source) source = GetComponent<engine::SoundSource>();
}

void BabySound::OnEnable() {
    UpdateVolume();
    if (EventGlobalManager::HasInstance())
        ListenWhileEnabled(EventGlobalManager::Instance()->OnUpdateSetting, &BabySound::UpdateVolume);
}

void BabySound::UpdateVolume() {
    engine::SoundSource* s = source.Get();
    if (!s) return;
    // The setting works as a switch, not a scale: any value above zero gives the full
    // normalVolume. Without a game manager the voice is muted.
    const bool soundOn = GameManager::HasInstance() && GameManager::Instance()->data.setting.soundVolume > 0;
    s->volume = soundOn ? normalVolume : 0;
}

void BabySound::Giggle() {
    engine::SoundSource* s = source.Get();
    if (!s || giggleSounds.empty()) return;
    // The upper bound is exclusive, so three clips give an index from 0 to 2.
    const int i = engine::Random::Global().Range(0, static_cast<int>(giggleSounds.size()));
    if (giggleSounds[i]) s->PlayOnce(giggleSounds[i]);
}

void BabySound::Cry() {
    if (_isCry) return;
    // Set before the source is checked, so IsCrying holds even when there is nothing to play
    // through.
    _isCry = true;
    engine::SoundSource* s = source.Get();
    if (!s) return;
    s->Pause();
    s->loop = true;
    s->clip = crySound;
    s->Play();
}

void BabySound::CancelCry() {
    if (!_isCry) return;
    _isCry = false;
    engine::SoundSource* s = source.Get();
    if (!s) return;
    s->loop = false;
    s->Stop();
}

void BabySound::Describe(engine::Fields<BabySound>& f) {
    f("source", &BabySound::source)("giggleSounds", &BabySound::giggleSounds)("crySound", &BabySound::crySound);
    f("normalVolume", &BabySound::normalVolume);
    f.Method("Giggle", &BabySound::Giggle);
    f.Method("Cry", &BabySound::Cry);
    f.Method("CancelCry", &BabySound::CancelCry);
}

ENGINE_REGISTER(BabySound);
