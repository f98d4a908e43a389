/*
 * Drives the game's sound code frame by frame in a test world, then looks at what was played or
 * how loud a source is. The fixture brings up the game UI and looks clips up through the shared
 * sound configuration. After a Shot the tests step the world before they count plays, and fades
 * are sampled once per step because their volume changes with the frames. The Sfx3D tests add a
 * pooled source to the same fixture, and the last two tests check the helpers on their own.
 */
#include <gtest/gtest.h>

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Audio/Sfx3D.h"
#include "Scripts/Audio/SoundHelpers.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

class AudioAssistantTest : public ::testing::Test {
protected:
    test::GameUi game;
    // Reaches through ConfigManager::Instance(), so game has to be declared above it: members are
    // built in the order they are declared.
    SoundConfig& cfg = *ConfigManager::Instance()->audioCfg;
    engine::SoundClip* Clip(TypeSound t) { return cfg.GetAudio(t); }
};

TEST_F(AudioAssistantTest, RepeatsWithinThreeFramesAreDropped) {
    game.world.Step();
    AudioAssistant::Shot(TypeSound::PickItem);
    AudioAssistant::Shot(TypeSound::PickItem);
    game.world.Step();
    EXPECT_EQ(game.PlaysOf(Clip(TypeSound::PickItem)), 1);
    // One step has passed since the first shot and these two make three, so the same sound is let
    // through again.
    game.world.Step(2);
    AudioAssistant::Shot(TypeSound::PickItem);
    game.world.Step();
    EXPECT_EQ(game.PlaysOf(Clip(TypeSound::PickItem)), 2);
}

TEST_F(AudioAssistantTest, NoneAndUnconfiguredSounds) {
    AudioAssistant::Shot(TypeSound::None);
    // Checked before the next Step, so an empty buffer means that None was not queued at all, not
    // that it was already played.
    EXPECT_TRUE(AudioAssistant::MixBuffer.empty());
    AudioAssistant::Shot(TypeSound::Cow);  // not in the list: the Button clip
    game.world.Step();
    ASSERT_EQ(game.Plays().size(), 1u);
    EXPECT_EQ(game.Plays()[0].clip, Clip(TypeSound::Button)->name);
    // The fallback is made in GetAudio itself, so other callers get the Button clip for an
    // unlisted type too.
    EXPECT_EQ(Clip(TypeSound::Cow), Clip(TypeSound::Button));
}

TEST_F(AudioAssistantTest, WithoutAButtonClipAnUnconfiguredSoundPlaysNothing) {
    std::erase_if(cfg.listSfx, [](const SoundConfig::Sfx& s) { return s.typeSound == TypeSound::Button; });
    // The list was edited directly, so the lookup cache has to be dropped before the next
    // GetAudio.
    cfg.ResetCache();
    EXPECT_EQ(cfg.GetAudio(TypeSound::Cow), nullptr);
    AudioAssistant::Shot(TypeSound::Cow);
    game.world.Step();
    EXPECT_TRUE(game.Plays().empty());
    EXPECT_NE(cfg.GetAudio(TypeSound::PickItem), nullptr);
}

TEST_F(AudioAssistantTest, VolumesFollowTheSettings) {
    GameManager::Instance()->data.setting.soundVolume = 0.4f;
    GameManager::Instance()->data.setting.musicVolume = 0.5f;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(game.audio->sfx->volume, 0.4f * cfg.volumeSfx);
    EXPECT_FLOAT_EQ(game.audio->music->volume, 0.5f * 0.5f);
    // Closing raises one factor from 0.5 to 0.65 while the other, the music setting, stays at 0.5,
    // so the volume goes from 0.25 to 0.325.
    AudioAssistant::closedBgm = true;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(game.audio->music->volume, 0.65f * 0.5f);
    EXPECT_FLOAT_EQ(game.audio->MusicVolume(), 0.65f * 0.5f);  // a fade ends at the closed level too
}

TEST_F(AudioAssistantTest, RandomMusicFadesDownOverFifteenFramesSwapsAndFadesUp) {
    engine::SoundSource& music = *game.audio->music;
    music.clip = cfg.listBgm[0].track;
    music.Play();
    game.audio->PlayRandomMusic();
    // Sample 0 is taken before any Step: the call itself already sets the volume to 0.3 of full.
    std::vector<float> volumes{music.volume};
    for (int i = 0; i < 40; ++i) {
        game.world.Step();
        volumes.push_back(music.volume);
    }
    const float full = game.audio->MusicVolume();
    // Down: 0.3, 0.28, ... 0.02 times the full volume; then up from 0 to 0.28; then full.
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(volumes[i], (0.3f - 0.02f * i) * full, 1e-4f) << i;
    // The way down ends at 0.3 - 0.02 * 14 = 0.02, so the first zero from sample 15 on marks the
    // start of the rise. Searching for it leaves room for frames spent on the swap.
    const auto up = std::find_if(volumes.begin() + 15, volumes.end(), [](float v) { return v < 1e-6f; });
    ASSERT_NE(up, volumes.end());
    for (int i = 0; i < 15; ++i) EXPECT_NEAR(*(up + i), 0.02f * i * full, 1e-4f) << i;
    EXPECT_FLOAT_EQ(*(up + 15), full);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(game.audio->currentTrack.empty());
}

TEST_F(AudioAssistantTest, ANewFadeReplacesTheRunningOne) {
    engine::SoundSource& music = *game.audio->music;
    music.clip = cfg.listBgm[0].track;
    music.Play();
    game.audio->PlayMusic("Home", 0.3f, 0);
    game.world.Step(5);
    game.audio->PlayMusic("Garden", 0.3f, 0);
    float previous = music.volume;
    // The second fade goes on down from where the first left it, with nothing raising it between.
    for (int i = 0; i < 10; ++i) {
        game.world.Step();
        EXPECT_LE(music.volume, previous + 1e-6f);
        previous = music.volume;
    }
    // Enough frames for the rest of the fall, the swap and the rise. The track left playing must
    // be the one asked for last.
    game.world.Step(40);
    EXPECT_EQ(music.clip, cfg.listBgm[1].track);
    EXPECT_FLOAT_EQ(music.volume, game.audio->MusicVolume());
}

TEST_F(AudioAssistantTest, MissingTracksPlayNothing) {
    game.audio->PlayMusic("NoSuchTrack", 0.3f, 0);
    cfg.listBgm.clear();
    // With the list emptied there is nothing to draw from, and the source must keep its null clip.
    game.audio->PlayRandomMusic();
    game.world.Step(40);
    EXPECT_EQ(game.audio->music->clip, nullptr);
    EXPECT_FALSE(game.audio->music->IsPlaying());
}

TEST_F(AudioAssistantTest, ASecondPlayerRemovesItself) {
    engine::SceneObject* obj = engine::CreateObject("Other");
    obj->AddComponent<AudioAssistant>();
    // The Ref turns false once the object is destroyed, which the raw pointer could not show.
    engine::Ref<engine::SceneObject> other = obj;
    game.world.Step();
    EXPECT_EQ(AudioAssistant::Instance.Get(), game.audio);
    EXPECT_FALSE(static_cast<bool>(other));
}

// Sets up an object whose Sfx3D takes its sources from an inactive prefab through SimplePool. The
// prefab is also the pool's key, so the tests ask for the stack count by it.
class Sfx3DTest : public AudioAssistantTest {
protected:
    void SetUp() override {
        prefab = engine::CreateObject("SourcePrefab");
        prefab->AddComponent<engine::SoundSource>();
        prefab->SetActive(false);
        obj = engine::CreateObject("Radio");
        sfx = obj->AddComponent<Sfx3D>();
        sfx->audioSourcePrefab = prefab;
        sfx->audioClip = Clip(TypeSound::PickItem);
        sfx->volume = 0.5f;
    }
    engine::SceneObject* prefab = nullptr;
    engine::SceneObject* obj = nullptr;
    Sfx3D* sfx = nullptr;
};

TEST_F(Sfx3DTest, APooledSourceGoesBackAfterTheClip) {
    GameManager::Instance()->data.setting.soundVolume = 0.8f;
    sfx->Play(false);
    engine::SoundSource* source = sfx->Source();
    ASSERT_NE(source, nullptr);
    // Three factors multiply: the player's sound setting, this emitter's own volume and the
    // configured effects volume.
    EXPECT_FLOAT_EQ(source->volume, 0.8f * 0.5f * cfg.volumeSfx);
    sfx->Play(false);  // a second play before the end reuses the source
    EXPECT_EQ(sfx->Source(), source);
    // The extra 0.1 seconds take the clock past the end of the clip, when the source goes back to
    // the pool.
    game.world.StepSeconds(sfx->ClipLength() + 0.1);
    EXPECT_EQ(sfx->Source(), nullptr);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 1);
    sfx->Play(false);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0);  // taken again from the pool
}

TEST_F(Sfx3DTest, TryPlayLeavesARunningLoopAlone) {
    sfx->looping = true;
    sfx->TryPlay();
    engine::SoundSource* source = sfx->Source();
    ASSERT_NE(source, nullptr);
    game.world.StepSeconds(1);
    // Counted once the loop is running, so an equal count later shows that the second TryPlay
    // started nothing.
    const size_t plays = game.Plays().size();
    sfx->TryPlay();
    game.world.Step();
    EXPECT_EQ(game.Plays().size(), plays);
    EXPECT_EQ(sfx->Source(), source);
    sfx->Stop();
    EXPECT_EQ(sfx->Source(), nullptr);
}

TEST(SoundHelpersTest, AudioListHelperIsNumberedFromOne) {
    test::GameUi game;
    auto* helper = engine::CreateObject("List")->AddComponent<AudioListHelper>();
    engine::SoundClip* a = ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::Button);
    helper->clips = {a};
    std::vector<engine::SoundClip*> got;
    int key = 0;
    helper->onPlay.AddListener(&key, [&](engine::SoundClip* c) { got.push_back(c); });
    // With one clip in the list, 0 lies below the first number and 2 past the last. Neither may
    // raise onPlay, so the result holds the clip just once.
    helper->Play(0);
    helper->Play(2);
    helper->Play(1);
    EXPECT_EQ(got, std::vector<engine::SoundClip*>{a});
}

TEST(SoundHelpersTest, BgmAudioHelperIsSilentWhileMusicIsOff) {
    test::GameUi game;
    engine::SceneObject* obj = engine::CreateObject("Piano");
    auto* source = obj->AddComponent<engine::SoundSource>();
    auto* helper = obj->AddComponent<BgmAudioHelper>();
    helper->normalVolume = 0.7f;
    GameManager::Instance()->data.setting.musicVolume = 0;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    EXPECT_FLOAT_EQ(source->volume, 0);
    GameManager::Instance()->data.setting.musicVolume = 0.3f;
    EventGlobalManager::Instance()->OnUpdateSetting.Invoke();
    // A setting of 0.3 gives the helper's own 0.7, not 0.3 or 0.7 * 0.3: here the music setting
    // works as an on and off switch.
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
}

}  // namespace
