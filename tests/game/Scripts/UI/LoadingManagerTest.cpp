#include <gtest/gtest.h>

#include <filesystem>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/LoadingManager.h"
#include "Scripts/UI/UILoading.h"
#include "engine/core/Time.h"
#include "engine/runtime/SceneManager.h"
#include "support/GameUi.h"

namespace {

// The real content with a small gameplay scene, so a load builds something known.
std::string ContentWithScenes(const test::TempDir& dir) {
    const std::string root = dir.Path() + "/content";
    std::filesystem::copy(HEARTH_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    dir.Write("content/scenes/TestGameplay.json", R"({"name": "Gameplay", "objects": [{"id": "a", "name": "Marker"}]})");
    return root;
}

class LoadingManagerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::GameUi game{test::TestWorld::Options{.contentDir = ContentWithScenes(dir)}};
    LoadingManager& loading = *LoadingManager::Instance();
    EventGlobalManager& hub = *EventGlobalManager::Instance();

    void SetUp() override {
        // Ads off unless a test turns them on, so loads do not wait for an app-open ad.
        RemoteConfigManager::Instance()->shouldShowAds = false;
        AdManager::showedFirstOpenAd = false;
        game.world.Runtime().Scenes().SetBuildList(
            {"scenes/Logo.json", "scenes/Logo.json", "scenes/TestGameplay.json"});
        hub.OnFinishLoadScene.Add(this, [this] { ++finished; });
    }
    ~LoadingManagerTest() override { AdManager::showedFirstOpenAd = false; }
    void AdsOn() { RemoteConfigManager::Instance()->shouldShowAds = true; }
    bool Loaded() { return engine::FindObject("Marker") != nullptr; }
    // Steps until the scene is built; the frame count it took, or -1.
    int FramesUntilLoaded(int limit) {
        for (int i = 1; i <= limit; ++i) {
            game.world.Step();
            if (Loaded()) return i;
        }
        return -1;
    }
    int finished = 0;
};

TEST_F(LoadingManagerTest, WithAdsOffTheSceneActivatesAsSoonAsTheLoadIsReady) {
    int actions = 0;
    loading.LoadScene(SceneIndex::Gameplay, [&] { ++actions; });
    EXPECT_TRUE(game.ui.IsShown("UILoading"));
    // 0.1 s of waiting, one frame to read the scene, one to allow activation, then it is built.
    const int frames = FramesUntilLoaded(50);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 9);
    EXPECT_EQ(finished, 0);
    game.world.StepSeconds(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(game.ui.IsShown("UILoading"));
    EXPECT_TRUE(game.ui.IsShown("LayerPopup"));  // the UI lives across the load

    // A later load without an action keeps the stored one; overriding with none clears it.
    loading.LoadScene(SceneIndex::Gameplay);
    game.world.StepSeconds(1.5);
    EXPECT_EQ(actions, 2);
    loading.LoadScene(SceneIndex::Gameplay, nullptr, true);
    game.world.StepSeconds(1.5);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(finished, 3);
}

TEST_F(LoadingManagerTest, WithAdsOnAndNoOpenAdActivationWaitsSixSeconds) {
    AdsOn();
    loading.LoadScene(SceneIndex::Gameplay);
    game.world.StepSeconds(5.9);
    EXPECT_FALSE(Loaded());
    EXPECT_GT(game.ui.SliderValue("ProgressBar"), 0.5f);  // the bar creeps towards 0.9
    game.world.StepSeconds(0.3);
    EXPECT_TRUE(Loaded());
    game.world.StepSeconds(0.6);
    EXPECT_EQ(finished, 1);
}

TEST_F(LoadingManagerTest, AnOpenAdEndsTheHold) {
    AdsOn();
    loading.LoadScene(SceneIndex::Gameplay);
    game.world.StepSeconds(2);
    EXPECT_FALSE(Loaded());
    AdManager::showedFirstOpenAd = true;
    EXPECT_LE(FramesUntilLoaded(5), 3);
}

TEST_F(LoadingManagerTest, AnUnknownSceneTakesTheOverlayDown) {
    loading.LoadScene(static_cast<SceneIndex>(7));
    EXPECT_TRUE(game.ui.IsShown("UILoading"));
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(game.ui.IsShown("UILoading"));
    EXPECT_EQ(finished, 0);
}

TEST(UILoadingTest, TheBarMovesAtItsSpeed) {
    test::GameUi game;
    UILoading* overlay = game.gui->loadingUi.Get();
    overlay->progressBar->SetValue(0);
    overlay->Progress(0.9f, 0.15f);
    game.world.StepSeconds(3);
    EXPECT_NEAR(overlay->progressBar->Value(), 0.45f, 0.02f);
    overlay->Progress(1, 2);  // replaces the slow move
    game.world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(overlay->progressBar->Value(), 1);
}

}  // namespace
