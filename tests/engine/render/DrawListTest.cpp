/*
 * Builds small scenes, runs a frame and inspects the draw list the camera produced: which
 * renderers are in it, in what order, which lights it keeps and which of them reach each item,
 * shadow casters, unlit geometry and outlines. The path is the same throughout: the fixture's
 * helpers create objects, Frame steps the world, and the null back-end hands over the last list
 * for the camera. Tests that loop over cases destroy their objects at the end of each round, so
 * that one case does not leak into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Outline.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A camera at the origin looking along +Z, drawing on the null back-end; a frame is run and the
// camera's list read back from it.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        Screen::SetSize(1280, 720);
        SceneObject* obj = CreateObject("Main Camera");
        obj->tag = "MainCamera";
        cam = obj->AddComponent<Camera>();
        cam->farClipPlane = 100;
    }

    // Each box gets a material of its own, so an alpha can be set for one without touching the
    // others. An alpha below 1 sends the box to the transparent list instead of the opaque one.
    MeshView* Box(const std::string& name, const Vec3& at, float alpha = 1) {
        SceneObject* o = CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
        auto* view = o->AddComponent<MeshView>();
        auto m = std::make_unique<Material>();
        m->color = {1, 1, 1, alpha};
        view->SetSharedMaterial(static_cast<Material*>(world.Runtime().GetContent().AddAsset(name, std::move(m))));
        return view;
    }

    // The light keeps its default colour, mask and direction; tests that need others set them on
    // the pointer returned.
    Light* AddLight(LightType type, const Vec3& at, float intensity, float range) {
        auto* light = CreateObject("Light")->AddComponent<Light>();
        light->GetTransform().SetPosition(at);
        light->type = type;
        light->intensity = intensity;
        light->range = range;
        return light;
    }

    // The list belongs to the back-end, so read what you need before calling Frame again. If there
    // is none, the failure is recorded and a static empty list returned, which lets the test go on
    // without a null reference.
    const DrawList& Frame() {
        world.Step();
        const DrawList* list = RenderSystem::Get().Null()->LastList(*cam);
        EXPECT_NE(list, nullptr);
        static const DrawList kEmpty;
        return list ? *list : kEmpty;
    }

    // Keeps the order of the list, which the sorting tests depend on. The names are read through
    // the renderers, so the objects must still be alive.
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& item : items) out.push_back(item.renderer->Object().name);
        return out;
    }

    test::TestWorld world;
    Camera* cam = nullptr;
};

// Each case starts from a box that is plainly in view at z = 5, applies one change and looks for
// it in the next list.
TEST_F(DrawListTest, OnlyEnabledRenderersInViewOnLayersTheCameraSeesAreDrawn) {
    struct Case {
        const char* name;
        std::function<void(MeshView&)> change;
        bool drawn;
    };
    const Case cases[] = {
        {"in front of the camera", [](MeshView&) {}, true},
        {"behind the camera",
         [](MeshView& r) {
             r.GetTransform().SetPosition({0, 0, -5});
         },
         false},
        {"off to the side",
         [](MeshView& r) {
             // At z = 5 the view reaches about 5 × 0.577 × 1.778 = 5.1 to each side, so 40 is well
             // outside.
             r.GetTransform().SetPosition({40, 0, 5});
         },
         false},
        {"beyond the far plane",
         [](MeshView& r) {
             r.GetTransform().SetPosition({0, 0, 150});
         },
         false},
        {"straddling the edge of the view",
         [](MeshView& r) {
             // The unit box reaches from z = -0.3 to 0.7, both behind and in front of the camera;
             // a test of its centre alone would not be enough.
             r.GetTransform().SetPosition({0, 0, 0.2f});
         },
         true},
        {"disabled", [](MeshView& r) { r.SetEnabled(false); }, false},
        {"on a deactivated object", [](MeshView& r) { r.Object().SetActive(false); }, false},
        {"on a layer the camera masks", [](MeshView& r) { r.Object().layer = 5; }, false},
        {"on a layer the camera sees", [](MeshView& r) { r.Object().layer = 6; }, true},
        {"disabled and enabled again",
         [](MeshView& r) {
             r.SetEnabled(false);
             r.SetEnabled(true);
         },
         true},
    };
    // All layers but 5, which the two layer cases rely on.
    cam->cullingMask = ~(1u << 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshView* box = Box("Box", {0, 0, 5});
        c.change(*box);
        const DrawList& list = Frame();
        EXPECT_EQ(list.Draws(box), c.drawn);
        EXPECT_TRUE(list.transparent.empty());
        // Destroyed at once and not at the end of a frame, so the renderer must already be gone
        // from the system's set on the next line.
        DestroyImmediate(&box->Object());
        EXPECT_FALSE(RenderSystem::Get().renderers.Contains(box));
    }
}

// One scaled box on a layer of its own, so that each field of the item has a value that can be
// told from a default.
TEST_F(DrawListTest, AnItemCarriesItsMeshMaterialAndWorldMatrix) {
    MeshView* box = Box("Box", {1, 2, 5});
    box->GetTransform().SetLocalScale({2, 2, 2});
    box->Object().layer = 3;
    const DrawList& list = Frame();
    ASSERT_EQ(list.opaque.size(), 1u);
    const DrawItem& item = list.opaque[0];
    EXPECT_EQ(item.mesh, Mesh::Primitive(PrimitiveType::Box));
    EXPECT_EQ(item.material, box->SharedMaterial());
    EXPECT_EQ(item.world, box->GetTransform().LocalToWorld());
    EXPECT_EQ(item.layer, 3);
    EXPECT_TRUE(item.joints.empty());
    EXPECT_EQ(item.texture, nullptr);
    // A unit box scaled by 2: the item's bounds are in world space, not those of the mesh.
    test::ExpectNear(item.bounds.Size(), {2, 2, 2});
    EXPECT_EQ(list.eye, Vec3(0));
    EXPECT_EQ(list.viewProjection, cam->ProjectionMatrix() * cam->ViewMatrix());
}

TEST_F(DrawListTest, ASkyReplacesTheCamerasBackgroundUntilItIsCleared) {
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(Frame().background, cam->backgroundColor);
    auto sky = std::make_unique<Material>();
    sky->color = {0.9f, 0.5f, 0.2f, 1};
    auto* skyMaterial = static_cast<Material*>(world.Runtime().GetContent().AddAsset("sky", std::move(sky)));
    // The render system holds a plain pointer to the material, whose colour stands in for the
    // camera's background while it is set.
    RenderSystem::Get().skybox = skyMaterial;
    EXPECT_EQ(Frame().background, skyMaterial->color);
    RenderSystem::Get().skybox = nullptr;
    EXPECT_EQ(Frame().background, cam->backgroundColor);
}

// The distances from the eye are 30, 20, about 10.05 and 4. The solid box at 12 goes to the opaque
// list and takes no part in this order.
TEST_F(DrawListTest, SeeThroughItemsComeBackToFrontWithinTheirSortingOrder) {
    Box("Near", {0, 0, 4}, 0.5f);
    Box("Far", {0, 0, 20}, 0.5f);
    Box("Solid", {0, 0, 12});
    Box("Middle", {1, 0, 10}, 0.5f);
    MeshView* overlay = Box("Overlay", {0, 0, 30}, 0.5f);
    const DrawList& list = Frame();
    EXPECT_EQ(Names(list.transparent), (std::vector<std::string>{"Overlay", "Far", "Middle", "Near"}));
    EXPECT_EQ(Names(list.opaque), (std::vector<std::string>{"Solid"}));

    // A higher sorting order draws later whatever its distance.
    overlay->sortingOrder = 1;
    EXPECT_EQ(Names(Frame().transparent), (std::vector<std::string>{"Far", "Middle", "Near", "Overlay"}));

    // Orthographic: the distance along the view, not from the eye.
    overlay->sortingOrder = 0;
    cam->orthographic = true;
    cam->orthographicSize = 20;
    // From the eye this point is 21.2 away, farther than "Far" at 20, and would be drawn first.
    // Along the view it is 15, which puts it between 20 and 10.
    overlay->GetTransform().SetPosition({15, 0, 15});
    EXPECT_EQ(Names(Frame().transparent), (std::vector<std::string>{"Far", "Overlay", "Middle", "Near"}));
}

// Every light has range 2 and stands in front of the camera unless the case moves it; a light at
// z stands z - 2 outside its range from the camera.
TEST_F(DrawListTest, WithNineLightsTheEightThatMatterMostAreKept) {
    struct LightCase {
        LightType type = LightType::Point;
        float z = 5;
        float intensity = 1;
        Vec3 offset{0};
    };
    struct Case {
        const char* name;
        std::vector<LightCase> lights;
        std::set<int> dropped;
    };
    // Makes nine point lights at z = 3 to 11, then lets the case change each one. The change runs
    // after z is set, so it may override it.
    const auto nine = [](std::function<void(int, LightCase&)> change) {
        std::vector<LightCase> out(9);
        for (int i = 0; i < 9; ++i) {
            out[i].z = 3 + static_cast<float>(i);
            change(i, out[i]);
        }
        return out;
    };
    const Case cases[] = {
        {"the farthest of equal lights goes", nine([](int, LightCase&) {}), {8}},
        {"the farthest goes whatever the order they came in",
         nine([](int i, LightCase& s) { s.z = 11.0f - static_cast<float>(i); }),
         {0}},
        {"a dim light goes before farther bright ones",
         nine([](int i, LightCase& s) { s.intensity = i == 2 ? 0.05f : 1; }),
         {2}},
        {"a bright far light outweighs a dim near one",
         nine([](int i, LightCase& s) {
             // Light 8 is the farthest, at z = 11, and would go if distance alone counted. With
             // intensity 100 it stays, and light 0 goes at 0.01 although it stands nearest.
             if (i == 8) s.intensity = 100;
             if (i == 0) s.intensity = 0.01f;
         }),
         {0}},
        {"a light whose range is wholly out of view goes first",
         nine([](int i, LightCase& s) {
             // Moves light 0 from z = 3 to -17. With a range of 2 it reaches no nearer than z =
             // -15, all of it behind the camera.
             if (i == 0) s.offset = {0, 0, -20};
         }),
         {0}},
        {"a spot light is ranked as a point light",
         nine([](int i, LightCase& s) { s.type = i == 4 ? LightType::Spot : s.type; }),
         {8}},
        {"a sun is always kept, and the two that matter least make room for it",
         [&] {
             auto v = nine([](int, LightCase&) {});
             // Far off and dim, so neither distance nor intensity can be what keeps the sun. It
             // takes one of the eight places; seven are left for nine point lights, and the two
             // farthest, 7 and 8, go.
             v.push_back({LightType::Directional, 50, 0.2f, {}});
             return v;
         }(),
         {7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Light*> made;
        for (const LightCase& s : c.lights)
            made.push_back(AddLight(s.type, Vec3(0, 0, s.z) + s.offset, s.intensity, 2));
        const DrawList& list = Frame();
        EXPECT_EQ(list.lights.size(), static_cast<size_t>(DrawList::kMaxLights));
        for (size_t i = 0; i < made.size(); ++i) {
            // Checked both ways: a light is missing exactly when the case names it as dropped.
            EXPECT_EQ(list.FindLight(made[i]) == nullptr, c.dropped.contains(static_cast<int>(i))) << "light " << i;
        }
        // Directional lights lead the list.
        if (c.lights.back().type == LightType::Directional) {
            EXPECT_EQ(list.lights[0].source, made.back());
        }
        // These lights must be gone before the next case, or they would compete with its own for
        // the eight places.
        for (Light* l : made) DestroyImmediate(&l->Object());
    }
}

// Puts two useful lights beside four that fail for different reasons: no intensity, black colour,
// a mask that meets no layer the camera sees, and being disabled. What is left shows how an item's
// mask refers to the list.
TEST_F(DrawListTest, LightsThatLightNothingSeenAreLeftOutAndEachItemKnowsWhichReachIt) {
    Light* sun = AddLight(LightType::Directional, {}, 1, 10);
    Light* lamp = AddLight(LightType::Point, {0, 0, 5}, 1, 10);
    // This lamp lights layer 2 alone, so of the two boxes only the one moved to that layer takes
    // its light.
    lamp->cullingMask = 1u << 2;
    Light* dark = AddLight(LightType::Point, {0, 0, 5}, 0, 10);
    Light* black = AddLight(LightType::Point, {0, 0, 5}, 1, 10);
    black->color = Color::Black();
    Light* masked = AddLight(LightType::Point, {0, 0, 5}, 1, 10);
    masked->cullingMask = 1u << 7;
    Light* off = AddLight(LightType::Point, {0, 0, 5}, 1, 10);
    off->SetEnabled(false);
    // Hides layer 7 from the camera, the one layer the masked light shines on.
    cam->cullingMask = ~(1u << 7);
    MeshView* plain = Box("Plain", {0, 0, 5});
    MeshView* lampLit = Box("LampLit", {0, 0, 6});
    lampLit->Object().layer = 2;

    const DrawList& list = Frame();
    ASSERT_EQ(list.lights.size(), 2u);
    EXPECT_EQ(list.lights[0].source, sun);
    EXPECT_EQ(list.lights[1].source, lamp);
    for (const Light* gone : {dark, black, masked, off}) EXPECT_EQ(list.FindLight(gone), nullptr);
    for (const DrawItem& item : list.opaque) {
        // Bit i of the mask stands for lights[i]. The sun is bit 0 and the lamp bit 1, so the
        // plain box has 1 and the box on layer 2 has 1 + 2 = 3.
        EXPECT_EQ(item.lightMask, item.renderer == plain ? 1u : 3u) << item.renderer->Object().name;
    }
}

// A lamp kept to a room: what lies in the room, or within the fading edge past its faces, is lit by
// it; what lies wholly beyond is not, however near; a lamp whose room is out of view is left out.
TEST_F(DrawListTest, ALampKeptToAnAreaReachesOnlyWhatMeetsTheAreaAndItsEdge) {
    Light* lamp = AddLight(LightType::Point, {0, 0, 8}, 1, 20);
    lamp->areaSize = {4, 4, 4};  // from 2 before the lamp to 2 past it on each axis
    // Unit boxes: their near faces lie 0.5 before their centres.
    struct Case {
        const char* name;
        Vec3 at;
        bool lit;
    };
    // With the lamp at x = 0 the area ends at x = 2. A box at 2.5 + kAreaEdge has its near face
    // exactly where the edge ends, and the 0.05 either way decides it. The last row is 8 from the
    // lamp, well within its range of 20, but the area ends at z = 10.
    const Case cases[] = {
        {"inside", {0, 0, 8}, true},
        {"straddling the face", {2.2f, 0, 8}, true},
        {"within the edge past the face", {2.5f + Light::kAreaEdge - 0.05f, 0, 8}, true},
        {"beyond the edge", {2.5f + Light::kAreaEdge + 0.05f, 0, 8}, false},
        {"far beyond, in range", {0, 0, 16}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshView* box = Box("Box", c.at);
        const DrawList& list = Frame();
        // The lamp is in the list in each row, even where the box is not lit: its area is in view,
        // and which items it reaches is settled per item by the mask.
        ASSERT_EQ(list.lights.size(), 1u);
        EXPECT_TRUE(list.lights[0].bounded);
        ASSERT_EQ(list.opaque.size(), 1u);
        EXPECT_EQ(list.opaque[0].lightMask, c.lit ? 1u : 0u);
        DestroyImmediate(&box->Object());
    }
    // Moving the area off behind the camera leaves the lamp out, though its range still reaches.
    Box("Box", {0, 0, 8});
    // The centre is relative to the lamp: 8 - 12 = -4, so the area spans z = -6 to -2, behind the
    // camera.
    lamp->areaCenter = {0, 0, -12};
    EXPECT_TRUE(Frame().lights.empty());
    // No size on one axis: unbounded.
    lamp->areaSize = {4, 0, 4};
    // The area's centre is still behind the camera, yet the lamp is back and lights the box: with
    // a zero size on one axis the area is ignored altogether.
    const DrawList& unbounded = Frame();
    ASSERT_EQ(unbounded.lights.size(), 1u);
    EXPECT_FALSE(unbounded.lights[0].bounded);
    EXPECT_EQ(unbounded.opaque[0].lightMask, 1u);
}

// Three boxes under one sun: a solid one in view, a solid one above and behind the camera, and a
// see-through one. The caster list is empty until the sun casts shadows, and then holds the two
// solid boxes.
TEST_F(DrawListTest, ShadowCastersIncludeSolidObjectsOutOfViewOnlyUnderAShadowingSun) {
    Box("Ground", {0, 0, 5});
    MeshView* roof = Box("Roof", {0, 10, -5});
    Box("Glass", {0, 0, 6}, 0.5f);
    Light* sun = AddLight(LightType::Directional, {}, 1, 10);
    // Turns the light's forward axis from +Z to straight down, so the roof at y = 10 is on the
    // side the light comes from.
    sun->GetTransform().SetRotation(EulerToQuat({90, 0, 0}));
    EXPECT_TRUE(Frame().casters.empty());

    sun->castShadows = true;
    const DrawList& list = Frame();
    // An index into the list's lights, where the sun is the first and only entry.
    EXPECT_EQ(list.shadowLight, 0);
    // The roof casts a shadow without being drawn itself, so casters cannot be taken from the
    // opaque list.
    EXPECT_FALSE(list.Draws(roof));
    EXPECT_EQ(Names(list.casters), (std::vector<std::string>{"Ground", "Roof"}));
    // The roof lands inside the shadow map.
    const Vec4 clip = list.shadowMatrix * Vec4(roof->GetTransform().Position(), 1);
    // After the division by w the shadow map covers -1 to 1 on x and y.
    EXPECT_LE(std::abs(clip.x / clip.w), 1.0f);
    EXPECT_LE(std::abs(clip.y / clip.w), 1.0f);
}

// A renderer kind of the game's own: it adds its geometry through the virtual call, and nothing
// else needs to know about it.
class Marker : public Renderer {
public:
    // The system uses these bounds to decide whether the marker is in view; out of view, its
    // geometry is not asked for.
    Bounds LocalBounds() const override { return Bounds(Vec3(0), Vec3(1)); }
    void AddUnlitGeometry(const Camera& camera, UnlitGeometry& out) const override {
        out.AddDisc(GetTransform().Position(), 0.5f, Tint(), camera);
    }
};

// A lit kind of the game's own: a card that always faces the same way, whatever its object does.
class Card : public Renderer {
public:
    // A flat box of no depth, as fits a quad.
    Bounds LocalBounds() const override { return Bounds(Vec3(0), Vec3(1, 1, 0)); }
    bool FillDrawItem(DrawItem& item) const override {
        item.mesh = Mesh::Primitive(PrimitiveType::Quad);
        // Replaces the matrix filled in beforehand with one built from the position alone, so the
        // object's rotation and scale have no effect on the card.
        item.world = glm::translate(Mat4(1), GetTransform().Position());
        // The item goes into the list with the changes made here.
        return true;
    }
};

TEST_F(DrawListTest, ALitKindGivesItsMeshAndMayChangeWhatTheSystemFilledIn) {
    SceneObject* o = CreateObject("Card");
    // Turned by 90 degrees, so the object's own matrix differs from the plain translation expected
    // below and the override can be seen.
    o->GetTransform().SetPositionAndRotation({0, 0, 5}, EulerToQuat({0, 90, 0}));
    auto* card = o->AddComponent<Card>();
    const DrawList& list = Frame();
    ASSERT_EQ(list.opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].renderer, card);
    EXPECT_EQ(list.opaque[0].mesh, Mesh::Primitive(PrimitiveType::Quad));
    EXPECT_EQ(list.opaque[0].world, glm::translate(Mat4(1), Vec3(0, 0, 5)));
    EXPECT_EQ(list.unlit.Vertices().size(), 0u);
}

// Puts a line, a burst of particles and the marker defined above into one frame and counts what
// each adds to the shared unlit geometry, then takes two of them away again.
TEST_F(DrawListTest, UnlitKindsGiveTheirOwnGeometryWhenInView) {
    auto* line = CreateObject("Line")->AddComponent<LineView>();
    line->positions = {{-1, 0, 5}, {0, 0, 5}, {1, 0, 5}};
    auto* fx = CreateObject("Sparks")->AddComponent<Particles>();
    fx->GetTransform().SetPosition({0, 0, 5});
    // With no steady emission the burst is the one source, so there are exactly three particles
    // however long the frame takes.
    fx->emissionRate = 0;
    fx->burstCount = 3;
    SceneObject* marked = CreateObject("Marker");
    marked->GetTransform().SetPosition({0, 0, 5});
    marked->AddComponent<Marker>();

    const DrawList& list = Frame();
    EXPECT_TRUE(list.opaque.empty());
    EXPECT_EQ(list.unlit.Ribbons(), 1);
    // One disc for each of the three particles and one for the marker.
    EXPECT_EQ(list.unlit.Discs(), 3 + 1);
    // Two triangles per segment of the line, two per disc.
    EXPECT_EQ(list.unlit.Vertices().size(), 2u * 6 + 4u * 6);

    // The marker is now behind the camera but still enabled, while the line is disabled in place:
    // two different ways to drop out. The three particles stay.
    marked->GetTransform().SetPosition({0, 0, -10});
    line->SetEnabled(false);
    const DrawList& later = Frame();
    EXPECT_EQ(later.unlit.Ribbons(), 0);
    EXPECT_EQ(later.unlit.Discs(), 3);
}

TEST_F(DrawListTest, AnEnabledOutlineRingsItsDrawnRenderers) {
    MeshView* box = Box("Box", {0, 0, 5});
    auto* outline = box->Object().AddComponent<Outline>();
    outline->width = 6;
    // A second drawn box without an outline, so the count of one shows that the ring belongs to
    // its own object and not to everything in view.
    Box("Plain", {2, 0, 5});
    const DrawList& list = Frame();
    ASSERT_EQ(list.outlines.size(), 1u);
    EXPECT_EQ(list.outlines[0].world, box->GetTransform().LocalToWorld());
    EXPECT_EQ(list.outlines[0].width, 6);
    outline->SetEnabled(false);
    EXPECT_TRUE(Frame().outlines.empty());
}

}  // namespace
