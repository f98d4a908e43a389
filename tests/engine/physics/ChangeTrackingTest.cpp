// The simulation looks only at what changed: moved transforms, new and removed colliders, woken
// bodies. These check that nothing that did change is missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;
using test::Near;

namespace {

class ChangeTrackingTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

std::optional<RaycastHit> Down(float x, float z) { return Physics::Raycast({x, 10, z}, {0, -1, 0}, 20); }

enum class MoveBy { Itself, Parent, NewParent };
struct MoveCase {
    const char* name;
    MoveBy how;
};

class MovedStatic : public ChangeTrackingTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedStatic, RayFindsItAtItsNewPlaceInTheSameFrame) {
    SceneObject* holder = CreateObject("Holder");
    SceneObject* other = CreateObject("Other");
    other->GetTransform().SetPosition({5, 0, 0});
    SceneObject* box = test::StaticBox("Box", {0, 0, 0}, {1, 1, 1}, &holder->GetTransform());
    world.Step();
    ASSERT_TRUE(Down(0, 0));

    switch (GetParam().how) {
        case MoveBy::Itself:
            box->GetTransform().SetPosition({5, 0, 0});
            break;
        case MoveBy::Parent:
            holder->GetTransform().SetPosition({5, 0, 0});
            break;
        case MoveBy::NewParent:
            // Moving a new parent after the re-parent must carry the box along as well.
            box->GetTransform().SetParent(&other->GetTransform(), false);
            other->GetTransform().SetPosition({4, 0, 0});
            other->GetTransform().SetPosition({5, 0, 0});
            break;
    }
    const auto there = Down(5, 0);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->collider->Object().name, "Box");
    EXPECT_NEAR(there->point.y, 0.5f, 1e-4f);
    EXPECT_FALSE(Down(0, 0));

    // A second move in the same frame, after the query, is seen too.
    box->GetTransform().SetPosition({-5, 0, 0});
    EXPECT_TRUE(Down(-5, 0));
    EXPECT_FALSE(Down(5, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedStatic,
                         ::testing::Values(MoveCase{"Itself", MoveBy::Itself}, MoveCase{"Parent", MoveBy::Parent},
                                           MoveCase{"NewParent", MoveBy::NewParent}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fields are plain members, looked at again only once one of them was written: each edit below
// comes after steps in which nothing was edited, and must still apply at the next step.
struct FieldEditCase {
    const char* name;
    void (*edit)(SceneObject& box);
    float top;  // where a ray down now meets it; NaN for no hit
};

void PrintTo(const FieldEditCase& c, std::ostream* os) { *os << c.name; }

class EditedField : public ChangeTrackingTest, public ::testing::WithParamInterface<FieldEditCase> {};

TEST_P(EditedField, AppliesAtTheNextStep) {
    SceneObject* box = test::StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    world.Step(3);
    GetParam().edit(*box);
    world.Step();
    const auto hit = Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, 1u << 0, QueryTriggers::Ignore);
    if (std::isnan(GetParam().top)) {
        EXPECT_FALSE(hit);
    } else {
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, GetParam().top, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditedField,
    ::testing::Values(
        FieldEditCase{"Size",
                      [](SceneObject& b) {
                          b.GetComponent<BoxCollider>()->size = {1, 3, 1};
                      },
                      1.5f},
        FieldEditCase{"Center",
                      [](SceneObject& b) {
                          b.GetComponent<BoxCollider>()->center = {0, 1, 0};
                      },
                      1.5f},
        FieldEditCase{"Trigger", [](SceneObject& b) { b.GetComponent<BoxCollider>()->isTrigger = true; }, NAN},
        FieldEditCase{"Layer", [](SceneObject& b) { b.layer = 3; }, NAN},
        // As the inspector and content loading write it.
        FieldEditCase{
            "SizeFromContent",
            [](SceneObject& b) {
                Content content("");
                LoadContext ctx(content, "test.json");
                FieldCodec<SyncedField<Vec3>>::Read(Json::array({1, 4, 1}), b.GetComponent<BoxCollider>()->size, ctx);
            },
            2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTrackingTest, AnEditedBodySettingAppliesAfterStepsWithoutEdits) {
    SceneObject* box = test::DynamicBox("Box", {0, 5, 0});
    auto* body = box->GetComponent<RigidBody>();
    body->useGravity = false;
    world.Step(20);
    EXPECT_NEAR(box->GetTransform().Position().y, 5, 1e-3f);
    body->useGravity = true;
    world.Step(20);
    EXPECT_LT(box->GetTransform().Position().y, 4.5f);
}

// A box that has fallen asleep on the floor.
SceneObject* SettledBox(test::TestWorld& world) {
    SceneObject* box = test::DynamicBox("Box", {0, 0.5f, 0});
    world.Step(200);
    EXPECT_TRUE(box->GetComponent<RigidBody>()->IsSleeping());
    return box;
}

// Level geometry arriving in one frame goes into the broadphase as a batch: built in one go into
// an empty world or together with what is there, or piece by piece into a much larger level.
struct ArrivalCase {
    const char* name;
    int existing;  // pieces already there, far off
    int arriving;  // a square of pieces round the origin
};

class LevelArrives : public ChangeTrackingTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(LevelArrives, EveryPieceIsHitCarriesWhatFallsAndWakesWhatItMeets) {
    const ArrivalCase& c = GetParam();
    for (int i = 0; i < c.existing; ++i)
        test::StaticBox("Far", {200.0f + 2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1});
    // Resting on a floor of its own, asleep, where one new piece will appear inside it.
    test::StaticBox("Shelf", {-40, -0.5f, 0}, {4, 1, 4});
    SceneObject* sleeper = test::DynamicBox("Sleeper", {-40, 0.5f, 0});
    world.Step(150);
    ASSERT_TRUE(sleeper->GetComponent<RigidBody>()->IsSleeping());
    // Already falling when the level appears below it, and a sensor held still on the spot
    // where the first piece appears.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(c.arriving))));
    SceneObject* faller = test::DynamicBox("Faller", {0, 6, 0});
    SceneObject* sensor = test::StaticBox("Sensor", {static_cast<float>(-side / 2), 0, static_cast<float>(-side / 2)},
                                          {0.5f, 0.5f, 0.5f});
    sensor->GetComponent<BoxCollider>()->isTrigger = true;
    sensor->AddComponent<RigidBody>()->isKinematic = true;
    auto* sensed = sensor->AddComponent<test::ContactLog>();
    world.Step(10);
    ASSERT_GT(faller->GetTransform().Position().y, 4.0f);

    std::vector<SceneObject*> tiles;
    std::vector<Vec3> places;
    for (int i = 0; i < c.arriving; ++i) {
        const Vec3 at(static_cast<float>(i % side - side / 2), -0.5f, static_cast<float>(i / side - side / 2));
        places.push_back(at);
        tiles.push_back(test::StaticBox("Tile" + std::to_string(i), at, {1, 1, 1}));
    }
    test::StaticBox("Wedge", {-40.3f, 0.5f, 0}, {0.4f, 0.4f, 0.4f});
    world.Step(150);

    EXPECT_THAT(faller->GetTransform().Position(), Near(Vec3(0, 0.5f, 0), 0.05f));
    EXPECT_EQ(sensed->Count("TriggerEnter:Tile0"), 1);
    EXPECT_GT(glm::length(sleeper->GetTransform().Position() - Vec3(-40, 0.5f, 0)), 0.05f);
    for (size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || glm::length(Vec3(places[i].x, 0, places[i].z)) < 1.0f) continue;  // under the sensor or faller
        const auto hit = Down(places[i].x, places[i].z);
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->collider->Object().name, "Tile" + std::to_string(i));
        EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
    }

    // Half of them go again.
    for (size_t i = 0; i < tiles.size(); i += 2) Destroy(tiles[i]);
    world.Step();
    for (size_t i = 0; i < places.size(); ++i) {
        if (i == 0 || glm::length(Vec3(places[i].x, 0, places[i].z)) < 1.0f) continue;
        EXPECT_EQ(Down(places[i].x, places[i].z).has_value(), i % 2 == 1) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelArrives,
                         ::testing::Values(ArrivalCase{"IntoAnEmptyWorld", 0, 100},
                                           ArrivalCase{"WithASmallerLevel", 40, 100},
                                           ArrivalCase{"IntoALargerLevel", 400, 100}, ArrivalCase{"AFewPieces", 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTrackingTest, MostOfALevelGoingAtOnceLeavesExactlyWhatStaysAndWhatArrives) {
    // 150 of 200 pieces go in one frame while a patch arrives among them.
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 200; ++i) {
        const Vec3 at(static_cast<float>(i % 20), -0.5f, static_cast<float>(i / 20));
        tiles.push_back(test::StaticBox("Tile" + std::to_string(i), at, {1, 1, 1}));
    }
    SceneObject* doomed = test::DynamicBox("OnAGoner", {2, 0.5f, 4});
    SceneObject* safe = test::DynamicBox("OnAStayer", {17, 0.5f, 4});
    world.Step(150);
    ASSERT_TRUE(doomed->GetComponent<RigidBody>()->IsSleeping());

    auto goes = [](int i) { return i % 20 < 15; };
    for (int i = 0; i < 200; ++i) {
        if (goes(i)) Destroy(tiles[static_cast<size_t>(i)]);
    }
    test::StaticBox("Patch", {7, -0.5f, 7}, {1, 1, 1});
    world.Step();
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20), z = static_cast<float>(i / 20);
        if ((x == 2 && z == 4) || (x == 17 && z == 4)) continue;  // under the boxes
        const auto hit = Down(x, z);
        if (x == 7 && z == 7) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider->Object().name, "Patch");
        } else if (goes(i)) {
            EXPECT_FALSE(hit) << i;
        } else {
            ASSERT_TRUE(hit) << i;
            EXPECT_EQ(hit->collider->Object().name, "Tile" + std::to_string(i));
        }
    }
    world.Step(50);
    EXPECT_LT(doomed->GetTransform().Position().y, -1.0f);
    EXPECT_THAT(safe->GetTransform().Position(), Near(Vec3(17, 0.5f, 4), 0.01f));
}

TEST_F(ChangeTrackingTest, BodiesArrivingTogetherMeetEachOtherTheLevelAndWhatMovesAlready) {
    test::Floor(60);
    // A sensor held still where one of the newcomers will stand.
    SceneObject* sensor = test::StaticBox("Sensor", {20, 0.5f, 20}, {0.5f, 0.5f, 0.5f});
    sensor->GetComponent<BoxCollider>()->isTrigger = true;
    sensor->AddComponent<RigidBody>()->isKinematic = true;
    auto* sensed = sensor->AddComponent<test::ContactLog>();
    world.Step(5);

    // Forty stacks of two boxes, the upper one already touching the lower: enough bodies in one
    // frame to enter as a batch.
    std::vector<SceneObject*> lower, upper;
    for (int i = 0; i < 40; ++i) {
        const Vec3 at(-20.0f + 2.0f * static_cast<float>(i % 10), 0.5f, -20.0f + 2.0f * static_cast<float>(i / 10));
        lower.push_back(test::DynamicBox("Low" + std::to_string(i), at));
        upper.push_back(test::DynamicBox("High" + std::to_string(i), at + Vec3(0, 0.999f, 0)));
    }
    test::DynamicBox("Visitor", {20, 0.5f, 20});
    world.Step(100);
    for (size_t i = 0; i < lower.size(); ++i) {
        EXPECT_NEAR(lower[i]->GetTransform().Position().y, 0.5f, 0.05f) << i;
        EXPECT_NEAR(upper[i]->GetTransform().Position().y, 1.5f, 0.05f) << i;
    }
    EXPECT_EQ(sensed->Count("TriggerEnter:Visitor"), 1);
}

enum class Wake { Force, Velocity, FloorMovedDown, FloorRemoved, Teleported };
struct WakeCase {
    const char* name;
    Wake how;
};

class WokenBody : public ChangeTrackingTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(WokenBody, Moves) {
    SceneObject* floor = test::Floor();
    SceneObject* box = SettledBox(world);
    auto* body = box->GetComponent<RigidBody>();
    const Vec3 before = box->GetTransform().Position();
    switch (GetParam().how) {
        case Wake::Force:
            body->AddForce({0, 8, 0}, ForceMode::VelocityChange);
            break;
        case Wake::Velocity:
            body->SetVelocity({3, 0, 0});
            break;
        case Wake::FloorMovedDown:
            floor->GetTransform().SetPosition({0, -3, 0});
            break;
        case Wake::FloorRemoved:
            floor->GetComponent<BoxCollider>()->SetEnabled(false);
            break;
        case Wake::Teleported:
            box->GetTransform().SetPosition({0, 4, 0});
            break;
    }
    world.Step(10);
    EXPECT_FALSE(body->IsSleeping());
    const Vec3 after = box->GetTransform().Position();
    if (GetParam().how == Wake::Teleported) {
        EXPECT_LT(after.y, 4.0f);  // it fell from where it was put
        EXPECT_GT(after.y, 0.5f);
    } else {
        EXPECT_GT(glm::length(after - before), 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WokenBody,
                         ::testing::Values(WakeCase{"Force", Wake::Force}, WakeCase{"Velocity", Wake::Velocity},
                                           WakeCase{"FloorMovedDown", Wake::FloorMovedDown},
                                           WakeCase{"FloorRemoved", Wake::FloorRemoved},
                                           WakeCase{"Teleported", Wake::Teleported}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTrackingTest, ASleepingContactEndsWhenTheBodyIsPushedAway) {
    test::Floor(4);
    SceneObject* box = SettledBox(world);
    auto* log = box->AddComponent<test::ContactLog>();
    box->GetComponent<RigidBody>()->SetVelocity({10, 0, 0});
    world.Step(50);
    EXPECT_NE(std::find(log->events.begin(), log->events.end(), "CollisionExit:Floor"), log->events.end());
}

TEST_F(ChangeTrackingTest, AShapeMovedWithinItsBodyMovesTheBodysShape) {
    // One centred shape is the body's own; moving it off-centre must give the body that shape.
    test::Floor();
    SceneObject* cart = CreateObject("Cart");
    cart->GetTransform().SetPosition({0, 0.5f, 0});
    cart->AddComponent<RigidBody>()->isKinematic = true;
    SceneObject* part = test::StaticBox("Part", {0, 0.5f, 0}, {1, 1, 1}, &cart->GetTransform());
    world.Step();
    ASSERT_TRUE(Down(0, 0));
    EXPECT_EQ(Down(0, 0)->collider->Object().name, "Part");

    part->GetTransform().SetLocalPosition({3, 0, 0});
    world.Step();
    const auto moved = Down(3, 0);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider->Object().name, "Part");
    EXPECT_NEAR(moved->point.y, 1.0f, 1e-3f);
    EXPECT_EQ(Down(0, 0)->collider->Object().name, "Floor");
}

TEST_F(ChangeTrackingTest, EveryColliderOfAnObjectFollowsItAsTheyComeAndGo) {
    // More colliders on one object than the world keeps in place for it, then fewer again.
    SceneObject* shelf = CreateObject("Shelf");
    std::vector<BoxCollider*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(shelf->AddComponent<BoxCollider>());
        parts.back()->center = {2.0f * static_cast<float>(i), 0, 0};
    }
    world.Step();
    auto expectAt = [&](float z, const std::vector<BoxCollider*>& present, const BoxCollider* gone) {
        for (size_t i = 0; i < parts.size(); ++i) {
            const auto hit = Down(2.0f * static_cast<float>(i), z);
            if (parts[i] == gone) {
                EXPECT_FALSE(hit) << "part " << i;
                continue;
            }
            ASSERT_TRUE(hit) << "part " << i << " at z " << z;
            EXPECT_EQ(hit->collider, present[i]);
        }
    };
    shelf->GetTransform().SetPosition({0, 0, 5});
    expectAt(5, parts, nullptr);

    BoxCollider* removed = parts[1];
    Destroy(removed);
    world.Step();
    shelf->GetTransform().SetPosition({0, 0, -5});
    expectAt(-5, parts, removed);
    EXPECT_FALSE(Down(0, 5));
}

TEST_F(ChangeTrackingTest, TearingDownManyTouchingObjectsLeavesNoPairsBehind) {
    SceneObject* floor = test::Floor(60);
    auto* floorLog = floor->AddComponent<test::ContactLog>();
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 150; ++i) {
        boxes.push_back(test::DynamicBox("Box" + std::to_string(i), {-25.0f + 2.0f * static_cast<float>(i % 25), 0.5f,
                                                                     -10.0f + 2.0f * static_cast<float>(i / 25)}));
    }
    world.Step(200);  // all resting, most asleep
    const auto enters = std::count_if(floorLog->events.begin(), floorLog->events.end(),
                                      [](const std::string& e) { return e.rfind("CollisionEnter", 0) == 0; });
    EXPECT_EQ(enters, 150);

    // Every other box, in one frame, and then the rest together with one that lands anew.
    for (size_t i = 0; i < boxes.size(); i += 2) Destroy(boxes[i]);
    world.Step();
    floorLog->events.clear();
    for (size_t i = 1; i < boxes.size(); i += 2) Destroy(boxes[i]);
    SceneObject* newcomer = test::DynamicBox("Newcomer", {0, 3, 20});
    world.Step();
    floorLog->events.clear();
    world.Step(100);
    EXPECT_EQ(floorLog->events, (std::vector<std::string>{"CollisionEnter:Newcomer"}));

    // And the floor itself goes while the newcomer rests on it: the newcomer hears it once.
    auto* newcomerLog = newcomer->AddComponent<test::ContactLog>();
    Destroy(floor);
    world.Step(3);
    EXPECT_EQ(newcomerLog->events, (std::vector<std::string>{"CollisionExit:Floor"}));
}

}  // namespace
