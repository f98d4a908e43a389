/*
 * Checks the spatial queries: rays, sphere casts, overlaps and closest points. The main fixture
 * lines up colliders along +z so that the layer mask, the trigger setting and the range each
 * change which one a ray reports first. The tests query without stepping the world, so they also
 * rely on queries picking up newly created and moved objects. Closest-point tests build their own
 * shapes and compare with points worked out by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;
using test::Near;

namespace {

// An index, not a mask: the matching mask bit is 1u << kWallLayer.
constexpr int kWallLayer = 8;

// Looking down +z from (0, 1, 0): a trigger at z = 2, a wall on layer 8 at z = 3, a default wall
// at z = 5, and a thin pole at z = 1 just beside the line of sight.
class QueryTest : public ::testing::Test {
protected:
    // A box's near face is its centre less half its depth, so the ray meets the trigger at 1.75,
    // the wall at 2.5 and the far wall at 4.5. The pole covers x from 0.10 to 0.14, so a ray along
    // x = 0 passes it by 0.1.
    QueryTest() {
        test::Floor(40);
        trigger = test::StaticBox("Trigger", {0, 1, 2}, {2, 2, 0.5f});
        trigger->GetComponent<BoxCollider>()->isTrigger = true;
        wall = test::StaticBox("Wall", {0, 1, 3}, {2, 2, 1});
        wall->layer = kWallLayer;
        farWall = test::StaticBox("FarWall", {0, 1, 5}, {2, 2, 1});
        pole = test::StaticBox("Pole", {0.12f, 1, 1}, {0.04f, 2, 0.04f});
    }
    test::TestWorld world;
    SceneObject *trigger, *wall, *farWall, *pole;
};

struct RayCase {
    const char* name;
    uint32_t mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* expected;  // null: no hit
    // Not read when no hit is expected.
    float distance;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

// QueryTest is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second ::testing::Test base.
class RayTable : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, RayHitsTheNearestColliderItMaySee) {
    const RayCase& c = GetParam();
    const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(hit) << c.name;
        return;
    }
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->collider->Object().name, c.expected) << c.name;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.name;
    // The ray starts at z = 0 with a unit direction along z, so the hit's z equals the distance.
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.name;
    EXPECT_THAT(hit->normal, Near(Vec3(0, 0, -1), 1e-3f)) << c.name;
}

// Masking out layer 8 lets the ray go on to the far wall. A range of 2.4 stops 0.1 short of the
// wall's face. UseGlobal hits the trigger because this world starts with trigger hits switched on.
// No object here is on layer 20, so that mask finds nothing even with triggers included.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayTable,
    ::testing::Values(RayCase{"NearestSolid", kAllLayers, QueryTriggers::Ignore, 100, "Wall", 2.5f},
                      RayCase{"WallLayerMaskedOut", ~(1u << kWallLayer), QueryTriggers::Ignore, 100, "FarWall", 4.5f},
                      RayCase{"TriggerWhenAsked", kAllLayers, QueryTriggers::Collide, 100, "Trigger", 1.75f},
                      RayCase{"GlobalSettingHitsTriggers", kAllLayers, QueryTriggers::UseGlobal, 100, "Trigger", 1.75f},
                      RayCase{"TooShort", kAllLayers, QueryTriggers::Ignore, 2.4f, nullptr, 0},
                      RayCase{"NothingOnTheMask", 1u << 20, QueryTriggers::Collide, 100, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueryTest, SphereCastFindsTheThinPoleTheRayMisses) {
    const auto ray = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 1.5f);
    EXPECT_FALSE(ray);
    // The range of 1.5 plus the radius reaches z = 1.65, short of the trigger at 1.75, so the pole
    // is the only thing to touch. The expected distance comes to about 0.87.
    const auto cast = Physics::SphereCast({0, 1, 0}, 0.15f, {0, 0, 1}, 1.5f);
    ASSERT_TRUE(cast);
    EXPECT_EQ(&cast->collider->Object(), pole);
    // The sphere first touches the pole's near edge at x = 0.1, z = 0.98.
    EXPECT_NEAR(cast->distance, 0.98f - std::sqrt(0.15f * 0.15f - 0.1f * 0.1f), 0.01f);
}

TEST_F(QueryTest, RaycastAllListsEveryColliderOnceNearestFirst) {
    const auto hits = Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Collide);
    // Three, not four, since the ray passes beside the pole; the count must hold before the list
    // is indexed.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(&hits[0].collider->Object(), trigger);
    EXPECT_EQ(&hits[1].collider->Object(), wall);
    EXPECT_EQ(&hits[2].collider->Object(), farWall);
}

TEST_F(QueryTest, ColliderRaycastSeesOnlyThatCollider) {
    // The wall at z = 3 stands in front, yet it does not block a ray cast against one collider.
    const auto hit = farWall->GetComponent<BoxCollider>()->Raycast(Ray({0, 1, 0}, {0, 0, 1}), 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), farWall);
    EXPECT_FALSE(farWall->GetComponent<BoxCollider>()->Raycast(Ray({0, 1, 0}, {0, 0, -1}), 100));
}

TEST_F(QueryTest, QueriesSeeATransformMovedThisFrame) {
    // No step follows the move, so the query itself must take in the new transform.
    wall->GetTransform().SetPosition({10, 1, 3});
    const auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), farWall);
}

TEST_F(QueryTest, OverlapSphereReturnsExactlyTheCollidersInside) {
    // Away from the fixture's row and high enough that a sphere of radius 1 stays off the floor.
    const Vec3 c(10, 1.5f, 10);
    SceneObject* near = test::StaticBox("Near", c + Vec3(1.4f, 0, 0), {1, 1, 1});         // face at 0.9
    SceneObject* outside = test::StaticBox("Outside", c + Vec3(0, 0, 1.55f), {1, 1, 1});  // face at 1.05
    // A corner at distance sqrt(3) * 0.6 ≈ 1.04 > 1, though the box's bounds reach into the sphere.
    SceneObject* corner = test::StaticBox("Corner", c + Vec3(1.1f, 1.1f, 1.1f), {1, 1, 1});
    SceneObject* ball = CreateObject("Ball");
    ball->GetTransform().SetPosition(c + Vec3(0, 0, -1.3f));
    ball->AddComponent<SphereCollider>()->radius = 0.35f;  // surface at 0.95
    SceneObject* zone = test::StaticBox("Zone", c, {0.2f, 0.2f, 0.2f});
    zone->GetComponent<BoxCollider>()->isTrigger = true;

    auto names = [](const std::vector<Collider*>& list) {
        std::vector<std::string> out;
        for (Collider* x : list) out.push_back(x->Object().name);
        return out;
    };
    using Names = std::vector<std::string>;
    // The comparison depends on order, and the expected names are in the order the objects were
    // created.
    EXPECT_EQ(names(Physics::OverlapSphere(c, 1, kAllLayers, QueryTriggers::Ignore)), (Names{"Near", "Ball"}));
    EXPECT_EQ(names(Physics::OverlapSphere(c, 1, kAllLayers, QueryTriggers::Collide)), (Names{"Near", "Ball", "Zone"}));
    // Two colliders match but there is one slot, so the returned count is what was stored, not
    // what was found.
    std::array<Collider*, 1> buffer{};
    EXPECT_EQ(Physics::OverlapSphere(c, 1, buffer, kAllLayers, QueryTriggers::Ignore), 1);
    EXPECT_EQ(&buffer[0]->Object(), near);
    (void)outside;
    (void)corner;
}

TEST_F(QueryTest, OverlapBoxTurnsWithItsRotation) {
    const Vec3 c(-10, 1, -10);
    test::StaticBox("Diagonal", c + Vec3(1.2f, 0, 1.2f), {0.2f, 0.2f, 0.2f});
    // Half-extents (2, 0.5, 0.1): lying along x it misses the box at (1.2, 1.2); turned 45° it hits.
    EXPECT_TRUE(Physics::OverlapBox(c, {2, 0.5f, 0.1f}).empty());
    // Turning by -45° about y sends local x towards (+x, +z). The small box lies about 1.70 along
    // that diagonal, within the half-length of 2.
    const auto turned = Physics::OverlapBox(c, {2, 0.5f, 0.1f}, EulerToQuat({0, -45, 0}));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0]->Object().name, "Diagonal");
}

struct ClosestCase {
    const char* name;
    Vec3 query;
    Vec3 expected;
};

void PrintTo(const ClosestCase& c, std::ostream* os) { *os << c.name; }

class ClosestPointOnBox : public ::testing::TestWithParam<ClosestCase> {};

// Size (2, 2, 4) turned 90° about y spans x from 3 to 7, y from 0 to 2 and z from -1 to 1 in the
// world.
TEST_P(ClosestPointOnBox, ClampsOutsidePointsToTheSurfaceAndKeepsInsidePoints) {
    test::TestWorld world;
    // A 2 x 2 x 2 box at (5, 1, 0), turned 90° about y (so its local x runs along world -z).
    SceneObject* box = test::StaticBox("Box", {5, 1, 0}, {2, 2, 4});
    box->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(box->GetComponent<BoxCollider>()->ClosestPoint(GetParam().query), Near(GetParam().expected, 1e-4f))
        << GetParam().name;
}

// Each coordinate is clamped to the box on its own: (10, 5, 5) becomes (7, 2, 1), while a point
// inside comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, ClosestPointOnBox,
                         ::testing::Values(ClosestCase{"OutsideAFace", {5, 1, 5}, {5, 1, 1}},
                                           ClosestCase{"OutsideTheLongSide", {9, 1, 0}, {7, 1, 0}},
                                           ClosestCase{"OutsideACorner", {10, 5, 5}, {7, 2, 1}},
                                           ClosestCase{"Inside", {5.5f, 1.5f, 0.2f}, {5.5f, 1.5f, 0.2f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClosestPoint, SphereCapsuleAndMeshGiveTheirNearestSurfacePoint) {
    test::TestWorld world;
    SceneObject* s = CreateObject("Sphere");
    s->GetTransform().SetPosition({0, 0, 0});
    s->GetTransform().SetLocalScale({2, 2, 2});
    s->AddComponent<SphereCollider>()->radius = 0.5f;  // radius 1 in the world
    EXPECT_THAT(s->GetComponent<SphereCollider>()->ClosestPoint({3, 0, 0}), Near(Vec3(1, 0, 0), 1e-5f));
    // A point inside the sphere is its own closest point and is not pushed out to the surface.
    EXPECT_THAT(s->GetComponent<SphereCollider>()->ClosestPoint({0.2f, 0, 0}), Near(Vec3(0.2f, 0, 0), 1e-5f));

    SceneObject* c = CreateObject("Capsule");
    c->GetTransform().SetPosition({10, 0, 0});
    auto* capsule = c->AddComponent<CapsuleCollider>();
    capsule->radius = 0.5f;
    // The height includes the round ends: half of 3 less the radius 0.5 puts the sphere centres 1
    // from the middle, and the tips at z = ±1.5.
    capsule->height = 3;
    capsule->direction = 2;  // along z: sphere centres at z = ±1
    EXPECT_THAT(capsule->ClosestPoint({10, 2, 0.5f}), Near(Vec3(10, 0.5f, 0.5f), 1e-5f));
    EXPECT_THAT(capsule->ClosestPoint({10, 0, 5}), Near(Vec3(10, 0, 1.5f), 1e-5f));

    SceneObject* m = CreateObject("Mesh");
    m->GetTransform().SetPosition({0, 0, 20});
    auto* mesh = m->AddComponent<MeshCollider>();
    // A triangle lying flat at y = 0. With this index order the cross product of its first two
    // edges points along +y, the side the first query comes from.
    mesh->SetMesh({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}}, {0, 2, 1});
    EXPECT_THAT(mesh->ClosestPoint({0.5f, 3, 20.5f}), Near(Vec3(0.5f, 0, 20.5f), 1e-5f));  // on the face
    // Both coordinates lie outside the right-angled corner, so the nearest point is that vertex,
    // the object's own position.
    EXPECT_THAT(mesh->ClosestPoint({-1, 0, 19}), Near(Vec3(0, 0, 20), 1e-5f));             // at a vertex
    EXPECT_THAT(mesh->GetBounds().Max(), Near(Vec3(2, 0, 22), 1e-5f));
}

}  // namespace
