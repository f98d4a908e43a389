/*
 * Checks meshes, particles, renderers and content loading through component state, without drawing
 * a picture. Apart from the mesh test, each test makes components in a live TestWorld, sets their
 * fields and reads the results back. Time moves by the world's Step calls, 0.02 s a frame, so
 * rates and lifetimes turn into exact frame counts. The particle tests share a fixture with one
 * emitter and a count of its stop events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/LineView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/render/Outline.h"
#include "engine/render/Particles.h"
#include "engine/render/SkinnedMeshView.h"
#include "engine/render/TrailView.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A triangle faces outwards when the cross product of its edges points along the sum of its three
// vertex normals, so one swapped pair of indices fails here. Summing judges smooth surfaces, whose
// corner normals differ, by their overall direction.
TEST(MeshTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        Vec3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},      {PrimitiveType::Sphere, {1, 1, 1}},  {PrimitiveType::Capsule, {1, 2, 1}},
        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        const auto mesh = Mesh::Primitive(c.type);
        ASSERT_NE(mesh, nullptr);
        const Vec3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-4);
        EXPECT_NEAR(size.y, c.size.y, 1e-4);
        EXPECT_NEAR(size.z, c.size.z, 1e-4);
        EXPECT_NEAR(glm::length(mesh->GetBounds().center), 0, 1e-5);
        ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
        // The loop below reads three indices at a time, so any other count would run past the end;
        // an empty list would pass without checking anything.
        ASSERT_EQ(mesh->triangles.size() % 3, 0u);
        ASSERT_GT(mesh->triangles.size(), 0u);
        for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
            const uint32_t a = mesh->triangles[t], b = mesh->triangles[t + 1], d = mesh->triangles[t + 2];
            const Vec3 face = glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[d] - mesh->vertices[a]);
            ASSERT_GT(glm::dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[d]), 0)
                << "triangle " << t / 3;
        }
    }
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::None), nullptr);
}

// The world is a member, so it exists before the constructor body creates the object in it. gtest
// builds a new fixture for each test, so stops begins at 0.
class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() {
        SceneObject* obj = CreateObject("Splash");
        fx = obj->AddComponent<Particles>();
        fx->onStopped.Add(this, [this](Particles*) { ++stops; });
    }
    test::TestWorld world;
    Particles* fx = nullptr;
    int stops = 0;
};

// After 1 + 15 frames (0.32 s) the 0.2 s duration is over, yet the effect counts as playing while
// its five particles live. Ten more frames reach 0.52 s, past their 0.5 s lifetime, and only then
// come the stop event and the Disable action.
TEST_F(ParticlesTest, AOneShotBurstPlaysOutThenStopsOnceAndAppliesItsStopAction) {
    fx->looping = false;
    fx->duration = 0.2f;
    fx->emissionRate = 0;
    fx->burstCount = 5;
    fx->startLifetime = 0.5f;
    fx->stopAction = ParticleStopAction::Disable;
    fx->Play();
    world.Step();
    EXPECT_EQ(fx->ParticleCount(), 5);
    world.Step(15);  // past the duration: no more emission, particles still alive
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsEmitting());
    world.Step(10);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fx->Object().ActiveSelf());
}

// A rate of 50 a second is one particle per frame, so 25 frames give 25. Another 25 would make 50,
// but the limit holds at 30; the 10 s lifetime keeps deaths out of the count.
TEST_F(ParticlesTest, EmissionFollowsTheRateUpToTheMaximum) {
    fx->emissionRate = 50;
    fx->startLifetime = 10;
    fx->Play();
    world.Step(25);  // 0.5 s
    EXPECT_EQ(fx->ParticleCount(), 25);
    fx->maxParticles = 30;
    world.Step(25);
    EXPECT_EQ(fx->ParticleCount(), 30);
}

// A plain Stop ends IsPlaying at once but holds the event back until the last particle dies, at
// most 0.2 s or 10 frames later. Stop(true, true) removes the particles and raises the event
// within the call, with no step needed.
TEST_F(ParticlesTest, StopLetsParticlesLiveOutUnlessCleared) {
    fx->emissionRate = 50;
    fx->startLifetime = 0.2f;
    fx->Play();
    world.Step(5);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsAlive());
    EXPECT_EQ(stops, 0);
    world.Step(10);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fx->IsAlive());

    fx->Play();
    world.Step(5);
    fx->Stop(true, true);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(fx->ParticleCount(), 0);
}

// Each particle drifts out of its emitter on a way of its own, above the emitter's own floor,
// and keeps to that way as the emitter turns with it.
TEST_F(ParticlesTest, ParticlesDriftFromTheEmitterEachOnItsOwnWayUpward) {
    fx->emissionRate = 0;
    fx->startLifetime = 10;
    fx->GetTransform().SetPosition({1, 2, 3});
    fx->Emit(20);
    world.StepSeconds(0.5);
    // Distance is age times speed with no starting offset, so every particle must lie this far
    // from the emitter. The lower bound gives the pairwise check below enough spread to mean
    // something.
    const float travelled = fx->ParticleAge(0) * Particles::kDriftSpeed;
    ASSERT_GT(travelled, 0.4f);
    std::vector<Vec3> ways;
    for (int i = 0; i < fx->ParticleCount(); ++i) {
        const Vec3 way = fx->ParticlePosition(i) - Vec3(1, 2, 3);
        EXPECT_NEAR(glm::length(way), travelled, 1e-4f);
        EXPECT_GE(way.y, 0);
        for (const Vec3& other : ways) EXPECT_GT(glm::distance(way, other), 1e-3f);
        ways.push_back(way);
    }
    // Upside down the same particles drift below it.
    fx->GetTransform().SetRotation(EulerToQuat({180, 0, 0}));
    // No step runs after the turn: positions follow the emitter's current rotation as soon as they
    // are read.
    for (int i = 0; i < fx->ParticleCount(); ++i) EXPECT_LE(fx->ParticlePosition(i).y - 2, 1e-4f);
    EXPECT_EQ(fx->ParticlePosition(fx->ParticleCount()), Vec3(0));
}

// A drawing tells particles apart by serial: each keeps its own while it lives, however many
// die before it.
TEST_F(ParticlesTest, EachLiveParticleKeepsItsAgeAndSerialAsOlderOnesDie) {
    fx->emissionRate = 0;
    fx->startLifetime = 0.1f;
    fx->Emit(2);
    world.Step(3);
    fx->Emit(1);
    ASSERT_EQ(fx->ParticleCount(), 3);
    EXPECT_NEAR(fx->ParticleAge(0), 0.06f, 1e-5);
    EXPECT_FLOAT_EQ(fx->ParticleAge(2), 0.0f);
    // Serials count from 0 in order of emission: 0 and 1 for the pair, 2 here. Once the pair has
    // died, at 0.12 s, this particle is found at index 0, so an index does not identify a particle
    // over time.
    EXPECT_EQ(fx->ParticleSerial(2), 2u);
    world.Step(3);  // the first two are past their lifetime
    ASSERT_EQ(fx->ParticleCount(), 1);
    EXPECT_EQ(fx->ParticleSerial(0), 2u);
    EXPECT_NEAR(fx->ParticleAge(0), 0.06f, 1e-5);
    EXPECT_FLOAT_EQ(fx->ParticleAge(5), 0.0f);
    fx->Emit(-3);  // nothing, rather than a huge count
    EXPECT_EQ(fx->ParticleCount(), 1);
}

TEST_F(ParticlesTest, PlayWithChildrenStartsTheWholeEffectAndCollisionsAreRelayed) {
    SceneObject* child = CreateObject("Sparks", &fx->GetTransform());
    auto* sparks = child->AddComponent<Particles>();
    fx->playOnEnable = false;
    // Stops the child as well, so that the playing seen after Play can only come from the parent's
    // call.
    fx->Stop(true, true);
    EXPECT_FALSE(sparks->IsPlaying());
    fx->Play();
    EXPECT_TRUE(sparks->IsPlaying());

    SceneObject* hit = nullptr;
    fx->onCollision.Add(this, [&](SceneObject* other) { hit = other; });
    fx->ReportCollision(child);
    EXPECT_EQ(hit, child);
}

// The first GetMaterial makes the copy and later calls return that same one. Renderer b never asks
// for its own, so it keeps drawing the shared material.
TEST(RendererTest, GetMaterialGivesARendererItsOwnCopy) {
    test::TestWorld world;
    Material shared;
    shared.name = "Wood";
    shared.SetFloat("_Value", 0.5f);
    auto* a = CreateObject("A")->AddComponent<MeshView>();
    auto* b = CreateObject("B")->AddComponent<MeshView>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    Material* own = a->GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a->GetMaterial(), own);
    own->textureOffset = {0.25f, 0};
    own->SetFloat("_Value", 1);
    EXPECT_EQ(shared.textureOffset, Vec2(0, 0));
    EXPECT_FLOAT_EQ(shared.GetFloat("_Value"), 0.5f);
    EXPECT_EQ(a->DrawnMaterial(), own);
    EXPECT_EQ(b->DrawnMaterial(), &shared);

    // Per-renderer values override without any copy.
    b->SetValue("_LocalBoundsMin", Vec4(-1, 0, -1, 0));
    Vec4 v;
    ASSERT_TRUE(b->TryGetValue("_LocalBoundsMin", v));
    EXPECT_EQ(v, Vec4(-1, 0, -1, 0));
    float f;
    EXPECT_FALSE(a->TryGetValue("_LocalBoundsMin", f));
}

// Each box reaches 0.5 from its centre. The root sets the lower corner, the hat at y = 2 lifts the
// top to 2.5, and the disabled cape at x = 5 would stretch the side to 5.5 if it counted.
TEST(RendererTest, CombinedBoundsCoverEveryEnabledRendererOfAHierarchy) {
    test::TestWorld world;
    SceneObject* root = CreateObject("Character");
    const auto box = [](SceneObject* o, const Vec3& at, const Vec3& scale) {
        o->GetTransform().SetLocalPosition(at);
        o->GetTransform().SetLocalScale(scale);
        o->AddComponent<MeshFilter>()->primitive = PrimitiveType::Box;
        return o->AddComponent<MeshView>();
    };
    box(root, {0, 0, 0}, {1, 1, 1});
    box(CreateObject("Hat", &root->GetTransform()), {0, 2, 0}, {1, 1, 1});
    MeshView* off = box(CreateObject("Cape", &root->GetTransform()), {5, 0, 0}, {1, 1, 1});
    off->SetEnabled(false);
    Bounds b;
    ASSERT_TRUE(Renderer::CombinedBounds(*root, b));
    EXPECT_EQ(b.Min(), Vec3(-0.5f, -0.5f, -0.5f));
    EXPECT_EQ(b.Max(), Vec3(0.5f, 2.5f, 0.5f));
    Bounds none;
    EXPECT_FALSE(Renderer::CombinedBounds(*CreateObject("Empty"), none));
}

TEST(RendererTest, LinesTrailsAndBlendShapesKeepTheirData) {
    test::TestWorld world;
    auto* line = CreateObject("Guide")->AddComponent<LineView>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 1, 0});
    line->SetPosition(1, {4, 1, 2});
    line->SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->WorldBounds().Max(), Vec3(4, 1, 2));

    // A trail time of 0.1 s holds the points of five 0.02 s frames. Of the ten positions, x = 0 to
    // 9, the older ones have expired and the newest sits at the last index.
    auto* trail = CreateObject("Dart")->AddComponent<TrailView>();
    trail->time = 0.1f;
    for (int i = 0; i < 10; ++i) {
        trail->GetTransform().SetPosition({i * 1.0f, 0, 0});
        world.Step();
    }
    EXPECT_EQ(trail->PositionCount(), 5);
    EXPECT_EQ(trail->GetPosition(4), Vec3(9, 0, 0));

    auto* face = CreateObject("Face")->AddComponent<SkinnedMeshView>();
    face->blendShapes = {"Smile", "Blink"};
    face->SetBlendShapeWeight(face->BlendShapeIndex("Blink"), 80);
    // Only indices 0 and 1 exist here, so this call changes nothing.
    face->SetBlendShapeWeight(7, 10);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 80);
    EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
    EXPECT_EQ(face->BlendShapeIndex("Frown"), -1);
}

TEST(RendererTest, VisualComponentsLoadFromContent) {
    test::TempDir dir;
    dir.Write("looks.json", R"({"assets": {
        "wood": {"type": "Material", "color": "#804020", "texture": "wood", "floats": [{"name": "_Value", "value": 0.3}]},
        "hover": {"type": "OutlineProfile", "color": [0, 1, 0], "width": 4}}})");
    test::TestWorld world({.contentDir = dir.Path()});
    SceneObject* obj = world.Build(std::string(R"({"name": "Chair", "layer": 9, "components": [
        {"type": "MeshFilter", "primitive": "Cylinder"},
        {"type": "MeshView", "materials": [{"$asset": "looks.json#wood"}], "sortingOrder": 2},
        {"type": "Outline", "profile": {"$asset": "looks.json#hover"}},
        {"type": "Camera", "fieldOfView": 40, "cullingMask": 512, "viewport": {"x": 0.5, "width": 0.5}}]})"));
    auto* view = obj->GetComponent<MeshView>();
    ASSERT_NE(view->SharedMaterial(), nullptr);
    EXPECT_EQ(view->SharedMaterial()->texture, "wood");
    EXPECT_FLOAT_EQ(view->SharedMaterial()->GetFloat("_Value"), 0.3f);
    EXPECT_EQ(view->sortingOrder, 2);
    // The size comes from the cylinder named by the MeshFilter on the same object.
    EXPECT_EQ(view->LocalBounds().Size(), Vec3(1, 2, 1));
    auto* outline = obj->GetComponent<Outline>();
    EXPECT_EQ(outline->Renderers(), std::vector<Renderer*>{view});
    EXPECT_FLOAT_EQ(outline->DrawnWidth(), 4);
    auto* cam = obj->GetComponent<Camera>();
    // The mask has one bit per layer: 512 is 1 << 9, so it lets through layer 9 alone.
    EXPECT_TRUE(cam->SeesLayer(9));
    EXPECT_FALSE(cam->SeesLayer(0));
    EXPECT_FLOAT_EQ(cam->viewport.x, 0.5f);
    // The JSON sets only x and width; a field left out keeps its default.
    EXPECT_FLOAT_EQ(cam->viewport.height, 1.0f);
}

}  // namespace
