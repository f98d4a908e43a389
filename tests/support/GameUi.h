#pragma once
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/UI/GUIManager.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"
#include "support/UiHarness.h"

namespace test {

// A headless game UI over the real content: the panel manager from its template (initialised),
// the sound player with its music and one-shot sources, and a harness to drive them.
class GameUi {
public:
    GameUi();
    explicit GameUi(TestWorld::Options options);

    TestWorld world;
    UiHarness ui{world};
    GUIManager* gui = nullptr;
    AudioAssistant* audio = nullptr;

    // Every play the null audio back-end recorded.
    const std::vector<engine::NullAudioBackend::Play>& Plays() { return engine::AudioSystem::Get().Null()->Plays(); }
    // How many recorded plays used that clip.
    int PlaysOf(const engine::SoundClip* clip);
};

}  // namespace test
