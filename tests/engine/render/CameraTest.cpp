/*
 * Checks the camera's mappings between world, viewport, screen and ray, then which objects and
 * cameras count as visible or main, and lastly rendering without a graphics device. The fixture
 * gives each test a fresh world with one tagged camera in a turned pose, and places points and
 * boxes relative to it. The rendering tests read their results from the null back-end, which
 * counts draws per camera and can keep draw lists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Layers.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

using test::ExpectNear;

// The world member is built before the constructor body runs, so a runtime exists by the time
// CreateObject is called. The camera is moved and turned on two axes, so a mapping that mixed up
// world and camera axes would not pass by chance.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        Screen::SetSize(1280, 720);
        SceneObject* obj = CreateObject("Main Camera");
        obj->tag = "MainCamera";
        obj->GetTransform().SetPositionAndRotation({1, 2, 3}, EulerToQuat({10, 30, 0}));
        cam = obj->AddComponent<Camera>();
    }
    // The box stays aligned with the world axes, so the turned camera sees it at an angle.
    MeshView* Box(const Vec3& at, int layer = 0) {
        SceneObject* o = CreateObject("Box");
        o->layer = layer;
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
        return o->AddComponent<MeshView>();
    }
    // A point d units along the view axis; a negative d lies behind the camera.
    Vec3 Ahead(float d) const { return cam->GetTransform().Position() + cam->GetTransform().Forward() * d; }

    test::TestWorld world;
    Camera* cam = nullptr;
};

TEST_F(CameraTest, WorldToViewportPutsAheadAtTheCentreAndBehindAtNegativeDepth) {
    const Transform& t = cam->GetTransform();
    // Half the height of the view at distance 1, for a vertical field of view of 60 degrees. At
    // distance 5 the top edge is 5 × 0.577 = 2.89 up; at distance 2 the left edge is 2 × 0.577 ×
    // 1.778 = 2.05 to the side.
    const float halfH = std::tan(glm::radians(30.0f));
    const float aspect = 1280.0f / 720.0f;
    struct Case {
        const char* name;
        Vec3 world;
        Vec3 viewport;
    };
    const Case cases[] = {
        {"ahead", Ahead(7), {0.5f, 0.5f, 7}},
        {"behind", Ahead(-4), {0.5f, 0.5f, -4}},
        {"top edge", Ahead(5) + t.Up() * (5 * halfH), {0.5f, 1, 5}},
        {"left edge", Ahead(2) - t.Right() * (2 * halfH * aspect), {0, 0.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport);
        // The way back must return the same world point, also for the negative depth behind the
        // camera.
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world, 1e-3f);
    }
    ExpectNear(cam->WorldToScreenPoint(Ahead(3)), {640, 360, 3});
}

TEST_F(CameraTest, AViewportRectAndATargetChangeTheScreenMapping) {
    // The right half of a 1280 pixel screen: it starts at 640 and is 640 wide, so its centre is at
    // 640 + 320 = 960.
    cam->viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam->Aspect(), 640.0f / 720.0f);
    ExpectNear(cam->WorldToScreenPoint(Ahead(3)), {960, 360, 3});
    auto target = RenderTarget::Create(200, 100);
    // The camera holds a plain pointer, so the target has to outlive its use here. While it is
    // set, pixels are counted in the 200 by 100 target and not on the screen.
    cam->targetTexture = target.get();
    cam->viewport = {};
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    ExpectNear(cam->WorldToScreenPoint(Ahead(3)), {100, 50, 3});
    Screen::SetResolution(800, 600);
    cam->targetTexture = nullptr;
    ExpectNear(cam->WorldToScreenPoint(Ahead(3)), {400, 300, 3});
}

TEST_F(CameraTest, ScreenToRayThroughTheCentreHitsTheObjectAhead) {
    MeshView* ahead = Box(Ahead(10));
    // Three units to the side is more than half the diagonal of a unit box, 0.87, so the ray
    // through the centre passes it.
    MeshView* aside = Box(Ahead(10) + cam->GetTransform().Right() * 3.0f);
    const Ray ray = cam->ScreenPointToRay({Screen::Width() / 2.0f, Screen::Height() / 2.0f});
    ExpectNear(ray.direction, cam->GetTransform().Forward());
    const auto hit = ahead->WorldBounds().IntersectRay(ray);
    ASSERT_TRUE(hit.has_value());
    // The ray starts on the near plane and not at the eye, so nearClipPlane comes off the
    // distance. The centre is 10 away and the surface between 0.5 and 0.87 nearer, whatever the
    // angle of the box.
    EXPECT_GT(*hit, 9.0f - cam->nearClipPlane);
    EXPECT_LT(*hit, 10.0f - cam->nearClipPlane);
    EXPECT_FALSE(aside->WorldBounds().IntersectRay(ray).has_value());
    // A ray through a corner passes its viewport point at every depth.
    const Ray corner = cam->ViewportPointToRay({1, 1});
    const Vec3 far = cam->WorldToViewportPoint(corner.GetPoint(20));
    EXPECT_NEAR(far.x, 1, 1e-4);
    EXPECT_NEAR(far.y, 1, 1e-4);
}

TEST_F(CameraTest, ViewAndProjectionMatricesAgreeWithTheViewportMapping) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        const Vec3 world = Ahead(6) + cam->GetTransform().Right() * 1.5f - cam->GetTransform().Up() * 0.7f;
        const Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * Vec4(world, 1);
        // Dividing by w gives coordinates from -1 to 1, which × 0.5 + 0.5 brings to the viewport's
        // 0 to 1. The depth is checked apart, since the viewport's z is a distance in world units.
        const Vec3 ndc = Vec3(clip) / clip.w;
        const Vec3 v = cam->WorldToViewportPoint(world);
        EXPECT_NEAR(ndc.x * 0.5f + 0.5f, v.x, 1e-4);
        EXPECT_NEAR(ndc.y * 0.5f + 0.5f, v.y, 1e-4);
        EXPECT_NEAR(v.z, 6, 1e-4);
        ExpectNear(cam->ViewportToWorldPoint(v), world, 1e-3f);
    }
}

TEST_F(CameraTest, VisibilityFollowsTheFrustumAndTheCullingMask) {
    // Falls back to layer 14 when the project names no "Preview" layer.
    const int preview = Layers::NameToLayer("Preview") >= 0 ? Layers::NameToLayer("Preview") : 14;
    MeshView* ahead = Box(Ahead(10));
    MeshView* behind = Box(Ahead(-10));
    MeshView* farAway = Box(Ahead(2000));
    MeshView* shown = Box(Ahead(10), preview);
    cam->cullingMask = ~(1u << preview);
    EXPECT_TRUE(ahead->IsVisible());
    EXPECT_FALSE(behind->IsVisible());
    EXPECT_FALSE(farAway->IsVisible());
    // This box stands exactly where the visible one does, so the culling mask alone hides it.
    EXPECT_FALSE(shown->IsVisible());

    // A second camera that sees only that layer.
    Camera* previewCam = CreateObject("Preview Camera")->AddComponent<Camera>();
    // The same pose as the first camera, so the mask is the one difference. Being seen by one
    // camera is enough for IsVisible.
    previewCam->GetTransform().SetPositionAndRotation(cam->GetTransform().Position(), cam->GetTransform().Rotation());
    previewCam->cullingMask = 1u << preview;
    EXPECT_TRUE(shown->IsVisible());
    ahead->SetEnabled(false);
    EXPECT_FALSE(ahead->IsVisible());
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
    Camera* other = CreateObject("Other")->AddComponent<Camera>();
    // A lower depth comes first in AllCameras, although this camera was created later.
    other->depth = -1;
    EXPECT_EQ(Camera::Main(), cam);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{other, cam}));
    cam->SetEnabled(false);
    // The untagged camera does not step in when the tagged one is disabled.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ABackEndThatKeepsNoListsIsHandedNoneAndStillReadsBackBlankImages) {
    // The false asks for a back-end that keeps no lists. The render system owns it, so the pointer
    // fetched next is good until SetBackend replaces it below.
    RenderSystem::Get().SetBackend(std::make_unique<NullRenderBackend>(false));
    NullRenderBackend* null = RenderSystem::Get().Null();
    ASSERT_NE(null, nullptr);
    world.Step(2);
    auto target = RenderTarget::Create(8, 4);
    cam->targetTexture = target.get();
    cam->Render();
    EXPECT_EQ(null->TotalDraws(), 0);
    EXPECT_EQ(null->LastList(*cam), nullptr);
    EXPECT_EQ(target->ReadPixels().rgba, std::vector<uint8_t>(8u * 4 * 4, 0));
    // Back on a keeping one, the cameras' lists are built again.
    RenderSystem::Get().SetBackend(nullptr);
    // A new back-end has no list for the camera until a frame has run. Passing nullptr above
    // brought back the default null one, which keeps lists.
    world.Step();
    ASSERT_NE(RenderSystem::Get().Null()->LastList(*cam), nullptr);
}

TEST_F(CameraTest, HeadlessRenderingCountsDrawsAndReadsBackBlankImages) {
    world.Step(3);
    NullRenderBackend* null = RenderSystem::Get().Null();
    ASSERT_NE(null, nullptr);
    // One draw for each of the three frames. The explicit Render below adds a fourth without
    // running a frame.
    EXPECT_EQ(null->DrawCount(*cam), 3);
    auto target = RenderTarget::Create(32, 16);
    cam->targetTexture = target.get();
    cam->Render();
    EXPECT_EQ(null->DrawCount(*cam), 4);
    const Image image = target->ReadPixels();
    EXPECT_EQ(image.width, 32);
    EXPECT_EQ(image.height, 16);
    ASSERT_EQ(image.rgba.size(), 32u * 16 * 4);
    EXPECT_EQ(image.Pixel(5, 5), 0u);
}

}  // namespace
