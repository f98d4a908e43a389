#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Outline.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/TrailView.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/window/WindowSystem.h"
#include "render_gl/GlFixture.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

using test::Rgb;
using test::ToRgb;
constexpr int kWidth = test::kGlWidth;
constexpr int kHeight = test::kGlHeight;

// The shader's road from a material colour to the screen, worked out on the CPU: the sRGB colour
// turned linear, times the light, past the shoulder from 0.8 that keeps the hue, and back to sRGB.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Srgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }
Rgb OnScreen(const Color& c, const Vec3& light) {
    Vec3 v(Linear(c.r) * light.x, Linear(c.g) * light.y, Linear(c.b) * light.z);
    const float m = std::max({v.x, v.y, v.z});
    constexpr float knee = 0.8f;
    if (m > knee) v *= (knee + (1 - knee) * (1 - std::exp((knee - m) / (1 - knee)))) / m;
    return ToRgb(Color{Srgb(std::min(v.x, 1.0f)), Srgb(std::min(v.y, 1.0f)), Srgb(std::min(v.z, 1.0f)), 1});
}
// The ambient light on a face with normal n, and the bounce of a directional light shining
// along d (colour times intensity) on it.
Vec3 Ambient(const Vec3& n) {
    return glm::mix(GlRenderBackend::kGroundAmbient, GlRenderBackend::kSkyAmbient, n.y * 0.5f + 0.5f);
}
Vec3 Bounce(const Vec3& n, const Vec3& d, const Vec3& color) {
    const Vec3 flat(d.x, 0, d.z);
    const float along = glm::length(flat);
    const Vec3 from = glm::normalize((along > 1e-4f ? flat / along : Vec3(0)) + Vec3(0, -0.8f, 0));
    return color * GlRenderBackend::kBounce * (0.5f + 0.5f * glm::dot(n, from));
}

// An offscreen window on the runtime with the GL renderer behind it, and a main camera at the
// origin looking along +Z, placed there by its brain following a virtual camera.
class GlRenderTest : public test::GlFixture {
protected:
    void SetUp() override {
        test::GlFixture::SetUp();
        if (HasFatalFailure()) return;

        SceneObject* cam = CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->GetTransform().SetPositionAndRotation({5, 5, 5}, EulerToQuat({0, 180, 0}));
        camera = cam->AddComponent<Camera>();
        cam->AddComponent<CameraBrain>();
        CreateObject("Shot")->AddComponent<VirtualCamera>()->nearClipPlane = 0.3f;
    }

    Material* MakeMaterial(const std::string& name, Color color) {
        auto m = std::make_unique<Material>();
        m->color = color;
        return static_cast<Material*>(world.Runtime().GetContent().AddAsset(name, std::move(m)));
    }

    MeshView* AddMesh(const std::string& name, PrimitiveType primitive, const Vec3& position, Material* material) {
        SceneObject* obj = CreateObject(name);
        obj->GetTransform().SetPosition(position);
        obj->AddComponent<MeshFilter>()->primitive = primitive;
        auto* view = obj->AddComponent<MeshView>();
        if (material) view->SetSharedMaterial(material);
        return view;
    }

    Light* AddLight(LightType type, const Vec3& position, const Vec3& euler, float intensity) {
        SceneObject* obj = CreateObject("Light");
        obj->GetTransform().SetPositionAndRotation(position, EulerToQuat(euler));
        auto* light = obj->AddComponent<Light>();
        light->type = type;
        light->intensity = intensity;
        return light;
    }

    Rgb Centre() const { return At(kWidth / 2, kHeight / 2); }
    Rgb Background() const { return ToRgb(camera->backgroundColor); }

    Camera* camera = nullptr;
};

// The front face of a unit box 3 ahead faces the camera squarely: its colour is the material's
// times the ambient light on an upright face, the sun's bounce, and what each light gives it.
TEST_F(GlRenderTest, AnObjectOfAKnownColourIsLitAtTheScreenCentre) {
    const Color base{0.2f, 0.4f, 0.6f, 1};
    struct Case {
        const char* name;
        Color color;
        LightType light;
        float intensity;
        bool mirrored;
        float lightYaw;
        uint32_t lightMask;
        int objectLayer;
        float direct;  // the light's own share on the face; < 0: the camera's background shows
    };
    // A point light at the camera 2.5 from the face, range 10, fades to (1 - 2.5^2/10^2)^2.
    const float pointFade = std::pow(1 - 6.25f / 100, 2.0f);
    const Case cases[] = {
        {"half a sun", base, LightType::Directional, 0.5f, false, 0, ~0u, 0, 0.5f},
        {"a bright sun saturates red alone", {1, 0, 0, 1}, LightType::Directional, 2, false, 0, ~0u, 0, 2},
        {"a sun from behind leaves the front in ambient light and its bounce", base, LightType::Directional, 1, false,
         180, ~0u, 0, 0},
        {"a mirroring scale still shows the front", base, LightType::Directional, 0.5f, true, 0, ~0u, 0, 0.5f},
        {"a point light fades with distance", base, LightType::Point, 1, false, 0, ~0u, 0, pointFade},
        {"a spot light lights what it points at", base, LightType::Spot, 1, false, 0, ~0u, 0, pointFade},
        {"a spot light pointing away does not", base, LightType::Spot, 1, false, 180, ~0u, 0, 0},
        {"a light that leaves out the layer gives only ambient", base, LightType::Directional, 1, false, 0, ~(1u << 3),
         3, 0},
        {"a layer the camera does not see is not drawn", base, LightType::Directional, 1, false, 0, ~0u, 4, -1},
    };
    const Vec3 front(0, 0, -1);
    camera->cullingMask = ~(1u << 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshView* box = AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, MakeMaterial(c.name, c.color));
        box->Object().layer = c.objectLayer;
        if (c.mirrored) box->GetTransform().SetLocalScale({-1, 1, 1});
        Light* light = AddLight(c.light, {0, 0, 0}, {0, c.lightYaw, 0}, c.intensity);
        light->range = 10;
        light->cullingMask = c.lightMask;
        Frame();
        Vec3 lit = Ambient(front) + Vec3(std::max(c.direct, 0.0f));
        const bool reaches = (c.lightMask >> c.objectLayer) & 1u;
        if (c.light == LightType::Directional && reaches) {
            lit += Bounce(front, light->GetTransform().Forward(), Vec3(c.intensity));
        }
        EXPECT_RGB_NEAR(Centre(), c.direct < 0 ? Background() : OnScreen(c.color, lit), 3);
        EXPECT_RGB_NEAR(At(4, 4), Background(), 1);
        DestroyImmediate(&box->Object());
        DestroyImmediate(&light->Object());
    }
}

// The flat look measures what geometry alone costs: the same box under a sun and a lamp comes out
// in its material's linear colour, lit by nothing, and lit again once the look is back.
TEST_F(GlRenderTest, FlatFragmentsDrawEveryMeshInItsColourAloneAndCountItsTriangles) {
    const Color color{0.5f, 0.25f, 1, 1};
    AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, MakeMaterial("flat", color));
    AddLight(LightType::Directional, {}, {}, 1);
    AddLight(LightType::Point, {0, 0, 0}, {}, 1)->range = 10;
    const Rgb linear = ToRgb(Color{Linear(color.r), Linear(color.g), Linear(color.b), 1});
    backend->SetFlatFragments(true);
    Frame();
    EXPECT_RGB_NEAR(Centre(), linear, 1);
    EXPECT_EQ(backend->LastCounts().meshes, 1);
    EXPECT_EQ(backend->LastCounts().triangles, 12);
    backend->SetFlatFragments(false);
    Frame();
    EXPECT_GT(Centre().r, linear.r + 20);
    EXPECT_EQ(backend->LastCounts().triangles, 12);
}

TEST_F(GlRenderTest, WithoutACameraTheWindowShowsItsClearColour) {
    DestroyImmediate(&camera->Object());
    AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, nullptr);
    Frame();
    EXPECT_RGB_NEAR(Centre(), ToRgb(windows->clearColor), 1);
}

TEST_F(GlRenderTest, AKeptFrameShowsTheLastPictureUntilAFrameIsDrawnAgain) {
    DestroyImmediate(&camera->Object());
    const engine::Color first{1, 0, 0, 1}, second{0, 0, 1, 1};
    windows->clearColor = first;
    Frame();
    windows->GetWindow()->Present();
    windows->clearColor = second;
    windows->KeepLastFrame();
    Frame();
    EXPECT_TRUE(windows->KeptLastFrame());
    EXPECT_RGB_NEAR(Centre(), ToRgb(first), 1);
    windows->GetWindow()->Present();
    // Asked once, kept once.
    Frame();
    EXPECT_FALSE(windows->KeptLastFrame());
    EXPECT_RGB_NEAR(Centre(), ToRgb(second), 1);
    windows->GetWindow()->Present();
    // A frame that must be drawn (a screenshot's) is drawn, asked or not.
    windows->clearColor = first;
    windows->mayKeepFrames = false;
    windows->KeepLastFrame();
    Frame();
    EXPECT_FALSE(windows->KeptLastFrame());
    EXPECT_RGB_NEAR(Centre(), ToRgb(first), 1);
}

TEST_F(GlRenderTest, ALaterCameraDrawsOverTheEarlierOneWithoutClearingIt) {
    AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, MakeMaterial("red", {1, 0, 0, 1}));
    AddLight(LightType::Directional, {}, {}, 1);
    // An overlay that sees only layer 8, where a small green ball sits left of the centre.
    SceneObject* overlay = CreateObject("Overlay");
    auto* top = overlay->AddComponent<Camera>();
    top->depth = 1;
    top->cullingMask = 1u << 8;
    camera->cullingMask = ~(1u << 8);
    AddMesh("Ball", PrimitiveType::Sphere, {-1.5f, 0, 3}, MakeMaterial("green", {0, 1, 0, 1}))->Object().layer = 8;
    Frame();
    EXPECT_RGB_NEAR(Centre(), (Rgb{255, 0, 0}), 3);
    const Vec3 ball = top->WorldToScreenPoint({-1.5f, 0, 3});
    EXPECT_RGB_NEAR(At(static_cast<int>(ball.x), static_cast<int>(ball.y)), (Rgb{0, 255, 0}), 3);
    EXPECT_RGB_NEAR(At(4, 4), Background(), 1);
}

TEST_F(GlRenderTest, ACameraRendersIntoATargetThatReadsBackAtOnce) {
    AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, MakeMaterial("red", {1, 0, 0, 1}));
    AddLight(LightType::Directional, {}, {}, 1);
    world.Step();  // the brain puts the camera in place
    auto target = RenderTarget::Create(64, 32);
    EXPECT_EQ(target->ReadPixels().Pixel(32, 16), 0u) << "nothing drawn yet reads blank";

    // A snapshot of the main view, as a photo is taken: into the target once, then back.
    camera->targetTexture = target.get();
    camera->Render();
    camera->targetTexture = nullptr;
    const Image shot = target->ReadPixels();
    ASSERT_EQ(shot.width, 64);
    ASSERT_EQ(shot.height, 32);
    const auto rgb = [&](int x, int y) {
        const uint32_t p = shot.Pixel(x, y);
        return Rgb{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
    };
    EXPECT_RGB_NEAR(rgb(32, 16), (Rgb{255, 0, 0}), 3);
    EXPECT_RGB_NEAR(rgb(1, 1), Background(), 1);

    // The screen still shows the main camera's own view.
    Frame();
    EXPECT_RGB_NEAR(Centre(), (Rgb{255, 0, 0}), 3);
}

TEST_F(GlRenderTest, LinesAndParticlesAreDrawnInTheirColours) {
    auto* line = CreateObject("Line")->AddComponent<LineView>();
    line->positions = {{-2, 0, 5}, {2, 0, 5}};
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = {0, 0, 1, 1};
    SceneObject* fx = CreateObject("Sparks");
    fx->GetTransform().SetPosition({0, 1, 4});
    auto* sparks = fx->AddComponent<Particles>();
    sparks->emissionRate = 0;
    sparks->burstCount = 1;
    sparks->SetSharedMaterial(MakeMaterial("yellow", {1, 1, 0, 1}));
    Frame();
    EXPECT_RGB_NEAR(Centre(), (Rgb{0, 0, 255}), 3);
    EXPECT_EQ(backend->LastCounts().particles, 1);
    const Vec3 spark = camera->WorldToScreenPoint({0, 1, 4});
    EXPECT_RGB_NEAR(At(static_cast<int>(spark.x), static_cast<int>(spark.y)), (Rgb{255, 255, 0}), 4);
}

TEST_F(GlRenderTest, ATrailFollowsItsObjectFromItsStartColourToItsEnd) {
    SceneObject* comet = CreateObject("Comet");
    auto* trail = comet->AddComponent<TrailView>();
    trail->startWidth = trail->endWidth = 0.4f;
    trail->startColor = {0, 1, 1, 1};
    trail->endColor = {0, 1, 1, 1};
    for (int i = 0; i <= 10; ++i) {
        comet->GetTransform().SetPosition({-1 + 0.2f * i, 0, 5});
        Frame();
    }
    EXPECT_GT(trail->PositionCount(), 5);
    EXPECT_RGB_NEAR(Centre(), (Rgb{0, 255, 255}), 3);
    const Vec3 ahead = camera->WorldToScreenPoint({1.5f, 0, 5});
    EXPECT_RGB_NEAR(At(static_cast<int>(ahead.x), static_cast<int>(ahead.y)), Background(), 1);
}

TEST_F(GlRenderTest, AnOutlineRingsAHighlightedObjectUntilItIsSwitchedOff) {
    MeshView* box = AddMesh("Box", PrimitiveType::Box, {0, 0, 3}, MakeMaterial("red", {1, 0, 0, 1}));
    AddLight(LightType::Directional, {}, {}, 1);
    auto* outline = box->Object().AddComponent<Outline>();
    outline->color = {1, 0, 1, 1};
    outline->width = 8;
    Frame();
    // The front face's right edge is where its corner lands on screen; the ring lies just past it.
    const int edge = static_cast<int>(std::lround(camera->WorldToScreenPoint({0.5f, 0, 2.5f}).x));
    const int mid = kHeight / 2;
    EXPECT_RGB_NEAR(Centre(), (Rgb{255, 0, 0}), 3);
    EXPECT_RGB_NEAR(At(edge + 3, mid), (Rgb{255, 0, 255}), 3);
    EXPECT_RGB_NEAR(At(edge + 12, mid), Background(), 1);
    outline->SetEnabled(false);
    Frame();
    EXPECT_RGB_NEAR(At(edge + 3, mid), Background(), 1);
}

// The camera looks straight down at the ground; the sun shines straight down past a box above
// the camera, out of its view.
TEST_F(GlRenderTest, ADirectionalLightCastsShadowsFromOutOfView) {
    const Color green{0, 0.6f, 0, 1};
    AddMesh("Ground", PrimitiveType::Plane, {0, 0, 0}, MakeMaterial("grass", green));
    AddMesh("Roof", PrimitiveType::Box, {0, 10, 0}, nullptr)->GetTransform().SetLocalScale({3, 1, 3});
    FindFirst<VirtualCamera>()->GetTransform().SetPositionAndRotation({0, 5, 0}, EulerToQuat({90, 0, 0}));
    Light* sun = AddLight(LightType::Directional, {}, {90, 0, 0}, 1);
    // An upward face has the sky's ambient light, and no bounce from a sun straight above.
    const Vec3 up(0, 1, 0);
    const Vec3 shade = Ambient(up) + Bounce(up, {0, -1, 0}, Vec3(1));
    for (bool shadows : {false, true}) {
        SCOPED_TRACE(shadows ? "casting shadows" : "without shadows");
        sun->castShadows = shadows;
        Frame();
        EXPECT_EQ(backend->LastCounts().shadows, shadows);
        EXPECT_RGB_NEAR(Centre(), OnScreen(green, shade + Vec3(shadows ? 0.0f : 1.0f)), 3);
        SCOPED_TRACE("the edge of the view is in the sun");
        EXPECT_RGB_NEAR(At(40, 20), OnScreen(green, shade + Vec3(1)), 3);
    }
}

// Each mesh is shaded by the lights that reach it alone, packed into the shader's first slots: two
// boxes side by side under three lamps at the camera, one lamp kept off the right box's layer and
// one kept to an area round the left box, each show ambient light plus their own two lamps.
TEST_F(GlRenderTest, EachMeshIsShadedByItsOwnLightsAndALampKeptToAnAreaEndsAtItsEdge) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    MeshView* left = AddMesh("Left", PrimitiveType::Box, {-1.5f, 0, 3}, MakeMaterial("left", grey));
    MeshView* right = AddMesh("Right", PrimitiveType::Box, {1.5f, 0, 3}, MakeMaterial("right", grey));
    right->Object().layer = 5;
    Light* both = AddLight(LightType::Point, {}, {}, 0.3f);
    Light* rightOnly = AddLight(LightType::Point, {}, {}, 0.2f);
    rightOnly->cullingMask = 1u << 5;
    Light* leftArea = AddLight(LightType::Point, {}, {}, 0.25f);
    leftArea->areaCenter = {-1.5f, 0, 3};
    leftArea->areaSize = {2, 2, 2};
    for (Light* l : {both, rightOnly, leftArea}) l->range = 10;
    world.Step();  // the brain puts the camera in place
    Frame();
    const Vec3 front(0, 0, -1);
    for (const auto& [box, lamps] : {std::pair{left, 0.3f + 0.25f}, std::pair{right, 0.3f + 0.2f}}) {
        SCOPED_TRACE(box->Object().name);
        // The middle of the face turned to the camera, lit at a slant from the origin.
        const Vec3 face = box->GetTransform().Position() + Vec3(0, 0, -0.5f);
        const float d = glm::length(face);
        const float direct = lamps * (face.z / d) * std::pow(1 - d * d / 100, 2.0f);
        const Vec3 at = camera->WorldToScreenPoint(face);
        EXPECT_RGB_NEAR(At(static_cast<int>(at.x), static_cast<int>(at.y)), OnScreen(grey, Ambient(front) + Vec3(direct)),
                        3);
    }

    // One wide wall under the lamp kept to the left: lit where the area is, dark a hand past it.
    DestroyImmediate(&left->Object());
    DestroyImmediate(&right->Object());
    DestroyImmediate(&both->Object());
    DestroyImmediate(&rightOnly->Object());
    AddMesh("Wall", PrimitiveType::Box, {0, 0, 3}, MakeMaterial("wall", grey))->GetTransform().SetLocalScale({6, 2, 1});
    leftArea->areaCenter = {-1.5f, 0, 3};
    leftArea->areaSize = {3, 2, 2};  // x from -3 to 0
    Frame();
    const Vec3 lit = camera->WorldToScreenPoint({-1, 0, 2.5f});
    const Vec3 dark = camera->WorldToScreenPoint({0.5f, 0, 2.5f});
    EXPECT_GT(At(static_cast<int>(lit.x), static_cast<int>(lit.y)).r,
              OnScreen(grey, Ambient(front)).r + 20);
    EXPECT_RGB_NEAR(At(static_cast<int>(dark.x), static_cast<int>(dark.y)), OnScreen(grey, Ambient(front)), 3);
}

}  // namespace
