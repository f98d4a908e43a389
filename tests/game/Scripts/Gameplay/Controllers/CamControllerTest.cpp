/*
 * Drives a CamController over a small hand-built rig and checks which virtual camera it leaves
 * enabled, which blend it hands to the brain and when a callback runs. The fixture puts the real
 * camera and the brain on one object, adds three virtual cameras and wires the controller to the
 * player's. Tests call the controller, read its list through Enabled(), then step the world, since
 * the brain acts on the new state during a step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Gameplay/Controllers/CamController.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

class CamControllerTest : public ::testing::Test {
protected:
    CamControllerTest() {
        engine::SceneObject* view = engine::CreateObject("Main Camera");
        fpv = view->AddComponent<engine::Camera>();
        brain = view->AddComponent<engine::CameraBrain>();
        playerCam = VCam("Player cam", {0, 1.6f, 0});
        wardrobe = VCam("Wardrobe cam", {3, 1.5f, 2});
        selfie = VCam("Selfie cam", {0, 1.6f, 1});
        // These two are not in the controller's list at the start, so the fixture switches them
        // off itself. Left on, they would compete with the player's camera for the brain.
        wardrobe->SetEnabled(false);
        selfie->SetEnabled(false);
        controller = engine::CreateObject("Cameras")->AddComponent<CamController>();
        controller->brain = brain;
        controller->playerCam = playerCam;
        controller->fpvCam = fpv;
        // The controller's fields are set before this first step, so start-up work done in it
        // finds them filled in.
        world.Step();
    }
    engine::VirtualCamera* VCam(const std::string& name, const engine::Vec3& at) {
        engine::SceneObject* o = engine::CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<engine::VirtualCamera>();
    }
    // Reads the controller's own list, in its order, and skips emptied references. A camera the
    // controller was not told about is therefore missing here even if it is enabled.
    std::vector<engine::VirtualCamera*> Enabled() const {
        std::vector<engine::VirtualCamera*> out;
        for (const auto& cam : controller->KnownCameras()) {
            if (cam && cam->Enabled()) out.push_back(cam.Get());
        }
        return out;
    }

    test::TestWorld world;
    engine::Camera* fpv;
    engine::CameraBrain* brain;
    engine::VirtualCamera* playerCam;
    engine::VirtualCamera* wardrobe;
    engine::VirtualCamera* selfie;
    CamController* controller;
};

TEST_F(CamControllerTest, ExactlyOneKnownCameraIsLiveAndNewOnesJoinTheList) {
    ASSERT_EQ(controller->KnownCameras().size(), 1u);  // the player's, from the start
    controller->SetVCamActive(wardrobe, 2);
    EXPECT_EQ(Enabled(), std::vector<engine::VirtualCamera*>{wardrobe});
    EXPECT_EQ(controller->KnownCameras().size(), 2u);
    EXPECT_EQ(brain->defaultBlend.style, engine::BlendStyle::EaseInOut);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 2);
    // The enabled flags and the default blend changed at once, without a step. The brain picks its
    // live camera here, and one step into a 2 second blend it is still blending.
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), wardrobe);
    EXPECT_TRUE(brain->IsBlending());

    controller->SetVCamActive(selfie, 0.2f);
    controller->SetVCamActive(selfie, 0.2f);  // again: still listed once
    EXPECT_EQ(Enabled(), std::vector<engine::VirtualCamera*>{selfie});
    EXPECT_EQ(controller->KnownCameras().size(), 3u);

    controller->SetActivePlayerVCam();
    EXPECT_EQ(Enabled(), std::vector<engine::VirtualCamera*>{playerCam});
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, CamController::DefaultBlendTime);
    // Longer than the default blend time, so the view has arrived and its position can be compared
    // with the player camera's.
    world.StepSeconds(0.6);
    EXPECT_EQ(brain->ActiveVirtualCamera(), playerCam);
    EXPECT_FALSE(brain->IsBlending());
    test::ExpectNear(fpv->GetTransform().Position(), {0, 1.6f, 0});
}

TEST_F(CamControllerTest, TheWayBackKeepsTheLastBlendAndCallsBackAfterItsTime) {
    controller->SetVCamActive(wardrobe, 2);
    // Lets the 2 second blend to the wardrobe finish, so the blending seen later belongs to the
    // way back.
    world.StepSeconds(2.1);
    int calls = 0;
    controller->SetActivePlayerVCamWithCallBack([&calls] { ++calls; }, 2);
    EXPECT_FLOAT_EQ(brain->defaultBlend.time, 2);  // not 0.5
    EXPECT_EQ(Enabled(), std::vector<engine::VirtualCamera*>{playerCam});
    // 1.9 s is just short of the 2 s delay; the next 0.2 s brings the total to 2.1 s and past it.
    world.StepSeconds(1.9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(brain->IsBlending());
    world.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CamControllerTest, ThePendingCallbackStopsWithTheController) {
    int calls = 0;
    controller->SetVCamActiveWithCallback(
        wardrobe, [&calls] { ++calls; }, 1);
    // Switched off with the full second still to wait. The 1.5 s that follow would have been
    // enough for the callback.
    controller->Object().SetActive(false);
    world.StepSeconds(1.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(CamControllerTest, TheFirstPersonCameraCanBeSwitchedOffAndOn) {
    controller->SetFPVCamActive(false);
    EXPECT_FALSE(fpv->Enabled());
    controller->SetFPVCamActive(true);
    EXPECT_TRUE(fpv->Enabled());
}

}  // namespace
