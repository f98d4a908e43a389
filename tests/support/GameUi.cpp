/*
 * Sets up a running game UI in a test world: the panel manager is instantiated from its template
 * and initialised, while the sound player is put together by hand and activated last.
 */
#include "support/GameUi.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Content.h"
#include "engine/runtime/World.h"

namespace test {

GameUi::GameUi() : GameUi(TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}) {}

GameUi::GameUi(TestWorld::Options options) : world(std::move(options)) {
    // The player's statics outlive a runtime.
    AudioAssistant::MixBuffer.clear();
    AudioAssistant::closedBgm = false;
    engine::Content& content = world.Runtime().GetContent();
    engine::SceneObject* guiObj = engine::Instantiate(content.LoadTemplate("ui/GUI.json"));
    gui = guiObj->GetComponent<GUIManager>();
    gui->Init();

    engine::SceneObject* audioObj = engine::CreateObject("AudioAssistant");
    // Inactive until both sources are assigned, so the player is never active with `music` or
    // `sfx` unset.
    audioObj->SetActive(false);
    auto* music = engine::CreateObject("Music", &audioObj->GetTransform())->AddComponent<engine::SoundSource>();
    music->loop = true;
    auto* sfx = engine::CreateObject("Sfx", &audioObj->GetTransform())->AddComponent<engine::SoundSource>();
    audio = audioObj->AddComponent<AudioAssistant>();
    audio->music = music;
    audio->sfx = sfx;
    audioObj->SetActive(true);
    engine::KeepAcrossScenes(audioObj);
}

// A null clip counts zero. Plays match by clip name, so clips that share a name are counted
// together.
int GameUi::PlaysOf(const engine::SoundClip* clip) {
    int count = 0;
    for (const auto& play : Plays()) count += clip && play.clip == clip->name ? 1 : 0;
    return count;
}

}  // namespace test
