/*
 * Drives the selfie feature from the HUD button through the room check, the rewarded ad, the
 * camera popup and the upload popup, and checks the like formula on its own. The fixture gives
 * each test a fresh save with free selfies, the game's configuration and a scripted ad service.
 * Tests enter selfie mode through the panel's button when the room check or the ad matters, and
 * through StartSelfie when only the mode itself does. Popups, ads and fades move on only when the
 * test steps the world, so most checks on them follow a step. The save, the configuration, the
 * random generator and the screen size are reached through globals, so each test has to set or
 * restore what it changes.
 */
#include "Scripts/Gameplay/Player/PlayerSelfieController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/SelfieConfig.h"
#include "Scripts/Config/SelfiePoseConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/UI/Hud/InteractPanel.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/UI/Panels/PopupSelfie.h"
#include "Scripts/UI/Panels/PopupSelfieUpload.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"
#include "services/mediation/SimMediationService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"

namespace {

// The player from her template standing at the origin of an empty floor, the HUD shown over a
// fresh save, the game's selfie configuration and the simulated ad service.
class SelfieTest : public ::testing::Test {
protected:
    SelfieTest() {
        engine::Content& content = game.world.Runtime().GetContent();
        mediation = services::ServiceRegistry::Current().Find<services::SimMediationService>();
        mediation->initializeNever = true;
        gm = GameManager::Instance();
        // Replacing the whole save comes first, because it would wipe the fields set below.
        gm->data = GameData();
        gm->data.user.doneFirstOnboarding = true;
        // With free selfies left the button needs no ad; the ad tests set this to 0 themselves.
        gm->data.selfieData.freeShoot = 3;
        gm->gameSetting = content.Load<QLGameSetting>("config/game-setting.json#gameSetting");
        ConfigManager::Instance()->gameCfg = content.Load<GameConfig>("config/game.json#gameCfg");
        // The gameplay scene's world-indicator layer, on a canvas of its own.
        indicators = game.world.Build(std::string(R"({"id": "layer", "name": "WorldIndicators", "components": [
            {"type": "UiRect"}, {"type": "UiCanvas"}, {"type": "UiGroup", "blocksRaycasts": true},
            {"type": "TargetIndicatorManager", "MainCanvasGroup": {"$ref": "layer/UiGroup"}}]})"))
                         ->GetComponent<engine::UiCanvas>();
        // The save and both configurations are in place before the HUD appears, so nothing it
        // reads on showing is left over from elsewhere.
        hud = PlayScreen::Show();
        // The floor is on the ground layer, which the room check leaves out.
        game.world.Build(std::string(R"({"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})"));
        // The floor box is 1 high with its centre at -0.5, so its top is at y = 0 and she starts 2
        // cm above it.
        playerObj = game.world.Build(std::string(R"({"template": "player/Player.json", "position": [0, 0.02, 0]})"));
        selfie = playerObj->GetComponent<PlayerSelfieController>();
        game.world.Step();
    }
    // This body runs before the member `game` is destroyed, so the configuration manager lets go
    // of the content while the world it was loaded from still exists.
    ~SelfieTest() override { ConfigManager::Instance()->gameCfg = nullptr; }

    InteractPanel* Panel() { return hud ? hud->interactPanel.Get() : nullptr; }
    // The index has to be one the configuration has, as at() throws on any other.
    SelfiePoseConfig* Pose(size_t index) {
        return ConfigManager::Instance()->gameCfg->selfieConfig->poses.at(index);
    }
    // A box on the default layer with its centre at that point.
    engine::SceneObject* Box(const engine::Vec3& at, bool trigger, const char* layer = "Default") {
        // Each side is 0.3, so a face lies 0.15 from the centre: a box placed 0.46 away along an
        // axis begins at 0.31.
        engine::SceneObject* box = game.world.Build(nlohmann::json{
            {"name", "Box"},
            {"layer", layer},
            {"position", {at.x, at.y, at.z}},
            {"components", {{{"type", "BoxCollider"}, {"size", {0.3, 0.3, 0.3}}, {"isTrigger", trigger}}}}});
        // A frame passes here, so callers can ask for the room check right after the box is built.
        game.world.Step();
        return box;
    }
    // Call this before pressing the button. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void LoadRewarded() {
        mediation->LoadRewarded(gm->gameSetting->rewardId);
        game.world.StepSeconds(0.2);
        ASSERT_TRUE(mediation->IsRewardedReady(gm->gameSetting->rewardId));
    }
    // Takes a selfie with that many taken before and the pose (none when negative); its likes.
    int LikesOfCapture(int selfiesBefore, int poseIndex) {
        gm->data.selfieData.selfieCount = selfiesBefore;
        // StartSelfie opens the camera popup within the call, and Capture does the same with the
        // upload popup, so both instances are used below without a step between.
        selfie->StartSelfie();
        if (poseIndex >= 0) PopupSelfie::Instance()->SelectPose(poseIndex);
        PopupSelfie::Instance()->Capture();
        PopupSelfieUpload* upload = PopupSelfieUpload::Instance();
        // Without an upload popup the result is -1, which is below the minimum of each case and so
        // fails the range check instead of crashing.
        const int likes = upload ? upload->LikeCount() : -1;
        if (upload) upload->Close();
        // Gives the popups time to close, as the likes test takes one selfie straight after
        // another.
        game.world.StepSeconds(0.5);
        return likes;
    }
    // The -1 for a missing HUD equals neither the 0 nor the 1 the tests expect, so a lost HUD
    // cannot pass as a hidden one.
    float HudAlpha() const { return hud && hud->canvasGroup ? hud->canvasGroup->alpha : -1; }
    engine::VirtualCamera* LiveCamera() const {
        CamController* cams = CamController::TryInstance();
        return cams && cams->brain ? cams->brain->ActiveVirtualCamera() : nullptr;
    }

    // Declared first, so the world is there before the constructor body fills the pointers below,
    // and is destroyed after them. Those pointers own nothing.
    test::GameUi game;
    services::SimMediationService* mediation = nullptr;
    GameManager* gm = nullptr;
    PlayScreen* hud = nullptr;
    engine::UiCanvas* indicators = nullptr;
    engine::SceneObject* playerObj = nullptr;
    PlayerSelfieController* selfie = nullptr;
};

TEST_F(SelfieTest, OnlyASolidColliderOnTheMaskInTheSphereLeavesNoRoom) {
    ASSERT_NE(selfie, nullptr);
    // `offset` runs from the centre of the check sphere to the centre of the box. The box over her
    // head is nearest at 0.40 up and 0.35 ahead, about 0.53 away, so the check radius must be
    // larger than that. The one just out of reach begins 0.05 beyond the radius.
    struct Case {
        const char* name;
        engine::Vec3 offset;
        bool trigger;
        const char* layer;
        bool room;
    };
    // Her own capsule stands inside the sphere in every case; the boxes keep clear of it, so that
    // the character mover does not push her away.
    for (const Case& c : {Case{"nothing but herself", {0, 0, 50}, false, "Default", true},
                          Case{"a trigger beside her", {0.46f, 0, 0}, true, "Default", true},
                          Case{"a wall beside her", {0.46f, 0, 0}, false, "Wall", false},
                          Case{"a solid box over her head", {0, 0.55f, 0.5f}, false, "Default", false},
                          Case{"an item on the interactable layer", {0, 0, -0.46f}, false, "Interactable", false},
                          Case{"a box just out of reach", {0, 0, selfie->checkRadius + 0.2f}, false, "Default", true},
                          Case{"a box on a layer the check leaves out", {0.46f, 0, 0}, false, "Preview", true}}) {
        SCOPED_TRACE(c.name);
        // Worked out anew for each case from where she stands now, so a small shift of hers does
        // not move the box relative to the sphere.
        const engine::Vec3 center = playerObj->GetTransform().Position() + selfie->checkCenterOffset;
        engine::SceneObject* box = Box(center + c.offset, c.trigger, c.layer);
        EXPECT_EQ(selfie->CanTakeSelfie(), c.room);
        // The box goes, and a frame passes, before the next case, or a solid one would still block
        // the cases that expect room.
        engine::Destroy(box);
        game.world.Step();
    }
}

TEST_F(SelfieTest, TheButtonShowsTheNoticeForTwoSecondsWhenThereIsNoRoomAndTakesAFreeSelfieOtherwise) {
    InteractPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 center = playerObj->GetTransform().Position() + selfie->checkCenterOffset;
    // Its near face is 0.15 from the centre of the sphere, well inside it.
    engine::SceneObject* wall = Box(center + engine::Vec3(0.3f, 0, 0), false);
    panel->Selfie();
    PopupNotification* notice = PopupNotification::Instance();
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->txtMessage.Get(), nullptr);
    EXPECT_EQ(notice->txtMessage->Text(), "There is no room for a selfie here");
    EXPECT_FALSE(selfie->IsInSelfie());
    EXPECT_EQ(PopupSelfie::Instance(), nullptr);
    // Half a second longer than the notice stays up, which leaves time for it to close.
    game.world.StepSeconds(2.5);
    EXPECT_EQ(PopupNotification::Instance(), nullptr);

    // A trigger in the same place does not stand in the way; the free selfie needs no ad.
    engine::Destroy(wall);
    // The step inside Box also gives the destroyed wall a frame to go before the button is pressed
    // again.
    Box(center + engine::Vec3(0.3f, 0, 0), true);
    panel->Selfie();
    EXPECT_TRUE(selfie->IsInSelfie());
    EXPECT_NE(PopupSelfie::Instance(), nullptr);
    EXPECT_EQ(mediation->calls.Count("ShowRewarded"), 0);
}

TEST_F(SelfieTest, WithNoFreeSelfieTheTakeSelfieAdsRewardStartsSelfieModeWithTheHudAway) {
    gm->data.selfieData.freeShoot = 0;
    LoadRewarded();
    // The outcome is queued before the press, because the button shows the ad within the call.
    mediation->Shows(services::MediationFormat::Rewarded).PushAny({.watch = services::AdWatch::ToEnd});
    Panel()->Selfie();
    const auto* shown = mediation->calls.Last("ShowRewarded");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->args.size(), 2u);
    EXPECT_EQ(shown->args[1], InteractPanel::kSelfiePlacement);
    // Pins the text itself, as the check above would still pass if the constant were changed. The
    // std::string makes this a comparison of characters rather than of pointers.
    EXPECT_EQ(std::string(InteractPanel::kSelfiePlacement), "TakeSelfie");
    // Nothing until the ad pays.
    EXPECT_FALSE(selfie->IsInSelfie());
    EXPECT_EQ(HudAlpha(), 1);
    // Long enough for the simulated ad to run to its end and pay the reward.
    game.world.StepSeconds(4);
    ASSERT_TRUE(selfie->IsInSelfie());
    // The HUD fades out after selfie mode starts, and the check below wants exactly 0.
    game.world.StepSeconds(0.3);
    EXPECT_EQ(HudAlpha(), 0);
    EXPECT_FALSE(hud->canvasGroup->interactable);
    EXPECT_TRUE(selfie->body->ActiveSelf());
    EXPECT_EQ(LiveCamera(), selfie->vCam.Get());
    EXPECT_FALSE(game.gui->targetIndicatorCanvas->Enabled());
    EXPECT_FALSE(indicators->Enabled());
    EXPECT_FALSE(Player::Instance()->ModelController->handModel->ActiveSelf());
    ASSERT_NE(PopupSelfie::Instance(), nullptr);
    EXPECT_EQ(PopupSelfie::Instance()->Controller(), selfie);
    // The rendering camera follows the selfie camera and stays on.
    EXPECT_TRUE(engine::Camera::Main() != nullptr);
}

TEST_F(SelfieTest, AnAdThatIsNotWatchedToTheEndStartsNoSelfie) {
    gm->data.selfieData.freeShoot = 0;
    LoadRewarded();
    // The same path as with the paid ad, except that this one is closed early, so the missing
    // reward alone makes the difference.
    mediation->Shows(services::MediationFormat::Rewarded).PushAny({.watch = services::AdWatch::CloseEarly});
    Panel()->Selfie();
    game.world.StepSeconds(4);
    EXPECT_FALSE(selfie->IsInSelfie());
    EXPECT_EQ(PopupSelfie::Instance(), nullptr);
    EXPECT_EQ(HudAlpha(), 1);
}

TEST_F(SelfieTest, ClosingThePopupLeavesSelfieModeAndBringsTheHudBack) {
    selfie->StartSelfie();
    // Pose 2 is the special one, so the heart is showing and closing has something to hide.
    PopupSelfie::Instance()->SelectPose(2);
    EXPECT_TRUE(selfie->heart->ActiveSelf());
    game.world.StepSeconds(0.6);
    PopupSelfie::Instance()->Close();
    game.world.StepSeconds(0.6);
    EXPECT_FALSE(selfie->IsInSelfie());
    EXPECT_FALSE(selfie->body->ActiveSelf());
    EXPECT_FALSE(selfie->heart->ActiveSelf());
    EXPECT_EQ(LiveCamera(), CamController::Instance()->playerCam.Get());
    EXPECT_EQ(HudAlpha(), 1);
    EXPECT_TRUE(hud->canvasGroup->interactable);
    EXPECT_TRUE(game.gui->targetIndicatorCanvas->Enabled());
    EXPECT_TRUE(indicators->Enabled());
    EXPECT_TRUE(Player::Instance()->ModelController->handModel->ActiveSelf());
}

TEST_F(SelfieTest, PosesPlayAndStayOnTheBodyAndOnlyTheSpecialOneShowsTheHeart) {
    selfie->StartSelfie();
    engine::ClipPlayer* clips = selfie->body->GetComponentInChildren<engine::ClipPlayer>(true);
    ASSERT_NE(clips, nullptr);
    // Going back to 0 after the special pose checks that the heart is hidden again, not just
    // shown.
    for (int i : {0, 1, 2, 0}) {
        SCOPED_TRACE(i);
        PopupSelfie::Instance()->SelectPose(i);
        EXPECT_EQ(selfie->CurrentPose(), Pose(static_cast<size_t>(i)));
        EXPECT_EQ(selfie->heart->ActiveSelf(), Pose(static_cast<size_t>(i))->isSpecial);
        // Held well past the clip's length: no automatic end.
        game.world.StepSeconds(3);
        ASSERT_NE(clips->Layer(1).CurrentState(), nullptr);
        EXPECT_EQ(clips->Layer(1).CurrentState()->Clip(), Pose(static_cast<size_t>(i))->anim.clip);
    }
    // An index the configuration has no pose for changes nothing.
    PopupSelfie::Instance()->SelectPose(7);
    // Pose 0 was the last one chosen in the loop, so it must still be the current one.
    EXPECT_EQ(selfie->CurrentPose(), Pose(0));
}

TEST_F(SelfieTest, TheCaptureIsAScreenSizedPictureOfTheMainCamera) {
    // Set before the capture, so the photo's size can be compared with known numbers.
    engine::Screen::SetSize(640, 360);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    selfie->StartSelfie();
    PopupSelfie::Instance()->SelectPose(0);
    PopupSelfie::Instance()->Capture();
    engine::Texture* photo = selfie->LastCapture();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->Width(), 640);
    EXPECT_EQ(photo->Height(), 360);
    EXPECT_FALSE(photo->mipmaps);
    // The camera drew into an off-screen target once and is back on the screen.
    const engine::DrawList* drawn = engine::RenderSystem::Get().Null()->LastList(*main);
    ASSERT_NE(drawn, nullptr);
    // The recorded draw list keeps the target used for the capture, while the camera's own target
    // is empty again. Together they show that the target was switched and then put back.
    EXPECT_NE(drawn->target, nullptr);
    EXPECT_EQ(main->targetTexture, nullptr);
    // The upload popup shows it; the camera screen is closed and selfie mode over.
    PopupSelfieUpload* upload = PopupSelfieUpload::Instance();
    ASSERT_NE(upload, nullptr);
    // The popup holds the very texture the controller captured, not a copy.
    EXPECT_EQ(upload->photo->runtimeTexture.Get(), photo);
    EXPECT_EQ(upload->likeText->Text(), std::to_string(upload->LikeCount()));
    game.world.StepSeconds(0.5);
    EXPECT_EQ(PopupSelfie::Instance(), nullptr);
    EXPECT_FALSE(selfie->IsInSelfie());
    // The screen size is static and outlives this test, so it goes back to the headless default
    // for the tests that follow.
    engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
}

TEST_F(SelfieTest, LikesOverSeedsAreTheRandomPartPlusFiveHundredPerSelfieBefore) {
    // `min` and `max` are inclusive, and a negative `pose` chooses none. With two selfies before,
    // 2 * 500 = 1000 plus a random part of 0 to 250 gives 1000 to 1250; the special pose's 1.5
    // turns that into 1500 to 1875.
    struct Case {
        const char* name;
        int before;
        int pose;
        int min, max;
    };
    // Pose 2 is the special one with a bonus of 1.5.
    for (const Case& c : {Case{"the first selfie", 0, 0, 0, 250}, Case{"the third selfie", 2, 1, 1000, 1250},
                          Case{"the third, no pose chosen", 2, -1, 1000, 1250},
                          Case{"the third, special pose", 2, 2, 1500, 1875}}) {
        SCOPED_TRACE(c.name);
        // Both start just outside the range on the opposite side, 251 and -1 for the first case,
        // so the first result within it replaces both.
        int lowest = c.max + 1, highest = c.min - 1;
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            // Seeding before each capture makes the twelve results the same on every run.
            engine::Random::Global().Seed(seed);
            const int likes = LikesOfCapture(c.before, c.pose);
            EXPECT_GE(likes, c.min) << "seed " << seed;
            EXPECT_LE(likes, c.max) << "seed " << seed;
            lowest = std::min(lowest, likes);
            highest = std::max(highest, likes);
        }
        // The random part does vary.
        EXPECT_LT(lowest, highest);
    }
    // The controller books nothing: that is the upload's business.
    EXPECT_EQ(gm->data.selfieData.freeShoot, 3);
}

TEST(SelfieLikesTest, ASpecialPosesBonusRoundsHalvesToEven) {
    SelfiePoseConfig special;
    special.isSpecial = true;
    special.bonusLikeMultiplier = 1.5f;
    SelfiePoseConfig ordinary;
    // It has the same multiplier but is not marked special, so the multiplier must be ignored: 3
    // stays 3.
    ordinary.bonusLikeMultiplier = 1.5f;
    struct Case {
        int random, before;
        const SelfiePoseConfig* pose;
        int likes;
    };
    // Times 1.5, the random parts 3, 5, 1 and 7 give 4.5, 7.5, 1.5 and 10.5, which round to the
    // even neighbours 4, 8, 2 and 10. Rounding halves up would give 5 and 11, and cutting them off
    // 7 and 1. The bonus covers the whole sum: (250 + 2 * 500) * 1.5 = 1875. Ten million selfies
    // before make 5,000,000,000, more than a 32-bit int holds, so the result stops at the maximum
    // with or without the bonus.
    for (const Case& c : {Case{3, 0, &special, 4}, Case{5, 0, &special, 8}, Case{1, 0, &special, 2},
                          Case{7, 0, &special, 10}, Case{3, 0, &ordinary, 3}, Case{3, 0, nullptr, 3},
                          Case{250, 2, &special, 1875}, Case{0, 0, &special, 0},
                          // Far too many selfies for an int stay at its top.
                          Case{250, 10'000'000, nullptr, std::numeric_limits<int>::max()},
                          Case{250, 10'000'000, &special, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(std::to_string(c.random) + " + " + std::to_string(c.before));
        EXPECT_EQ(PlayerSelfieController::CalculateLikes(c.random, c.before, c.pose), c.likes);
    }
}

}  // namespace
