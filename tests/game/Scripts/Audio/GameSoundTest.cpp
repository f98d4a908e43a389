// The game's own sound played as `hearth --script` plays it, through the logo, the splash and the
// loader into the first level: the level's music sounds and the hands' sounds are heard. A
// windowed run mixes exactly these voices through OpenAL.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "Scripts/Audio/AudioAssistant.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/SceneManager.h"
#include "services/registry/ServiceRegistry.h"
#include "support/TestWorld.h"

namespace {

// The first level's own script up to its first pick (the milk bottle, about frame 690).
std::string FirstLevelUntilTheFirstPick() {
    std::ifstream in(std::string(HEARTH_CONTENT_DIR) + "/scripts/first-level.txt");
    std::string line, out;
    while (std::getline(in, line)) {
        out += line + "\n";
        if (line.rfind("hold Interact", 0) == 0) break;
    }
    return out + "wait 1\n";
}

TEST(GameSoundTest, TheLevelsMusicPlaysOnAfterTheSplashSceneAndAPickIsHeard) {
    test::TempDir data;
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR, .dataDir = data.Path()});
    services::ServiceRegistry::Current().Install(services::ServiceOptions{});
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(engine::InputScript::Parse(FirstLevelUntilTheFirstPick(), script, error)) << error;
    world.Runtime().Scenes().LoadScene(0);
    engine::InputSystem::Get().Scripted().Run(std::move(script));
    world.Step(800);

    ASSERT_NE(AudioAssistant::Instance.Get(), nullptr) << "the sound manager went with the splash scene";
    engine::NullAudioBackend* null = engine::AudioSystem::Get().Null();
    ASSERT_NE(null, nullptr);
    std::optional<float> musicGain;
    for (const auto& [id, voice] : null->Voices()) {
        if (voice.clip.find("music_") != std::string::npos && voice.settings.loop) musicGain = voice.settings.gain;
    }
    ASSERT_TRUE(musicGain.has_value()) << "no music is playing in the level";
    EXPECT_GT(*musicGain, 0.3f);
    int picks = 0;
    for (const auto& play : null->Plays()) picks += play.clip.find("pick_item") != std::string::npos;
    EXPECT_GE(picks, 1) << "picking the milk bottle made no sound";
}

}  // namespace
