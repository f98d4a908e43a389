/*
 * Tests how a CameraBrain picks one of several virtual cameras and moves the real camera to it, by
 * cut or by blend. The fixture builds a camera with a brain and one player view, and records each
 * blend the brain reports as finished. Tests change the virtual cameras and then step the world,
 * since the choice and the movement are checked after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    VirtualCameraTest() {
        SceneObject* obj = CreateObject("Main Camera");
        camera = obj->AddComponent<Camera>();
        brain = obj->AddComponent<CameraBrain>();
        // A plain cut is reported here as well, so tests clear the list after their first step
        // when they count later blends.
        brain->onBlendFinished.Add(this, [this](VirtualCamera* v) { finished.push_back(v); });
        player = MakeVcam("Player", {0, 1.6f, 0}, 60);
    }
    VirtualCamera* MakeVcam(const char* name, const Vec3& at, float fov, int priority = 10) {
        SceneObject* o = CreateObject(name);
        o->GetTransform().SetPosition(at);
        auto* v = o->AddComponent<VirtualCamera>();
        v->fieldOfView = fov;
        v->priority = priority;
        return v;
    }
    Vec3 CamPos() const { return camera->GetTransform().Position(); }

    // Declared first so that it exists before the constructor body creates objects. The pointers
    // below refer to components in its scene.
    test::TestWorld world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* player = nullptr;
    std::vector<VirtualCamera*> finished;
};

TEST_F(VirtualCameraTest, TheFirstLiveCameraIsCutTo) {
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(CamPos(), Vec3(0, 1.6f, 0));
    EXPECT_EQ(finished, std::vector<VirtualCamera*>{player});
}

TEST_F(VirtualCameraTest, AnEaseInOutBlendIsHalfwayAtHalfItsTimeAndReportsItsEndOnce) {
    world.Step();
    finished.clear();
    brain->defaultBlend = {BlendStyle::EaseInOut, 0.5f};
    // Frames of 0.025 s of game time, so 0.25 s falls on a frame.
    Time::SetTimeScale(1.25f);
    VirtualCamera* wardrobe = MakeVcam("Wardrobe", {4, 1.6f, 2}, 40);
    wardrobe->GetTransform().SetEulerAngles({0, 90, 0});
    // This step only starts the blend. The next ten add 10 * 0.025 = 0.25 s, half of the 0.5 s.
    world.Step();
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), wardrobe);

    world.Step(10);
    // The ease curve is symmetric, so half the time gives half the way: x 0 to 4 reads 2, the
    // field of view 60 to 40 reads 50, and the yaw 0 to 90 reads 45.
    EXPECT_NEAR(brain->BlendProgress(), 0.5f, 1e-4);
    EXPECT_NEAR(CamPos().x, 2.0f, 1e-3);
    EXPECT_NEAR(CamPos().z, 1.0f, 1e-3);
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-2);
    EXPECT_NEAR(camera->GetTransform().EulerAngles().y, 45.0f, 1e-2);
    EXPECT_TRUE(finished.empty());

    world.Step(10);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(finished, std::vector<VirtualCamera*>{wardrobe});
    EXPECT_NEAR(CamPos().x, 4.0f, 1e-5);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-5);
    // Further frames with the same live camera must not report the end again.
    world.Step(30);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(VirtualCameraTest, PriorityThenRecencyChoosesTheLiveCamera) {
    world.Step();
    brain->defaultBlend.style = BlendStyle::Cut;
    // Created before Same but with priority 20 against 10, so it wins despite being older.
    VirtualCamera* high = MakeVcam("High", {0, 0, 5}, 60, 20);
    VirtualCamera* same = MakeVcam("Same", {0, 0, 6}, 60, 10);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), high);
    high->Object().SetActive(false);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), same);  // newer than the player camera at equal priority
    // Makes the player count as the most recent without changing its priority.
    player->MoveToTopOfPrioritySubqueue();
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player);
    EXPECT_EQ(CamPos(), Vec3(0, 1.6f, 0));
}

TEST_F(VirtualCameraTest, SwitchingBackMidBlendBlendsFromWhereTheViewIs) {
    world.Step();
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    VirtualCamera* far = MakeVcam("Far", {10, 1.6f, 0}, 60);
    // One step starts the blend and 25 steps of 0.02 s make 0.5 s of the 1 s.
    world.Step(26);  // half way: x = 5
    ASSERT_NEAR(CamPos().x, 5.0f, 1e-3);
    far->SetEnabled(false);
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), player);
    EXPECT_NEAR(CamPos().x, 5.0f, 1e-3);
    // The new blend starts at x = 5 and heads for 0, so half its time gives 2.5. A blend restarted
    // from Far's own place would give 5.
    world.Step(25);
    EXPECT_NEAR(CamPos().x, 2.5f, 1e-3);
    // The interrupted blend never arrived, so Far must not be reported.
    EXPECT_TRUE(std::find(finished.begin(), finished.end(), far) == finished.end());
}

}  // namespace
