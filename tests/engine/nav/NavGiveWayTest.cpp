#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The test world's frames are 1/50 s.
constexpr float kFrame = 0.02f;

float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// A player-sized body that agents give way to, moved by the test as a player walks, and a
// character-sized agent.
class GiveWayTest : public ::testing::Test {
protected:
    GiveWayTest() {
        test::Floor(20);
        body = CreateObject("Body");
        obstacle = body->AddComponent<NavObstacle>();
        obstacle->shape = NavObstacleShape::Capsule;
        obstacle->radius = 0.3f;
        obstacle->height = 1.7f;
        obstacle->center = {0, 0.85f, 0};
        obstacle->agentsGiveWay = true;
        Place({0, 0, 9});
    }
    void Place(const Vec3& at) { body->GetTransform().SetPosition(at); }
    // A character that has walked to `at` and stands there.
    NavAgent* Character(const Vec3& at) {
        SceneObject* obj = CreateObject("Character");
        obj->GetTransform().SetPosition(at);
        auto* agent = obj->AddComponent<NavAgent>();
        agent->radius = 0.3f;
        agent->speed = 1.4f;
        agent->angularSpeed = 360;
        agent->stoppingDistance = 0.1f;
        world.Step();
        EXPECT_TRUE(agent->SetDestination(at));
        world.Step(5);
        EXPECT_FALSE(agent->HasPath());
        return agent;
    }
    static Vec3 At(const NavAgent* agent) { return agent->GetTransform().Position(); }
    // Walks the body from `from` to `to` at a walker's speed, as its mover would, then keeps it
    // there for `after` seconds; the closest the agent came to it.
    float Walk(NavAgent* agent, const Vec3& from, const Vec3& to, float after = 1, float speed = 2.5f) {
        Place(from);
        world.Step();
        float closest = Flat(At(agent), from);
        const Vec3 direction = glm::normalize(to - from);
        for (Vec3 p = from; glm::dot(to - p, direction) > 0;) {
            p += direction * (speed * kFrame);
            if (glm::dot(to - p, direction) < 0) p = to;
            Place(p);
            world.Step();
            closest = std::min(closest, Flat(At(agent), p));
        }
        for (int i = 0; i < static_cast<int>(after * 50); ++i) {
            world.Step();
            closest = std::min(closest, Flat(At(agent), to));
        }
        return closest;
    }

    test::TestWorld world;
    SceneObject* body = nullptr;
    NavObstacle* obstacle = nullptr;
    // The two bodies' radii together: nearer than this they touch.
    static constexpr float kBodies = 0.6f;
};

TEST_F(GiveWayTest, ACharacterInTheWayOfTheComingBodyStepsAsideAndItPassesWithoutTouching) {
    struct Case {
        const char* name;
        Vec3 at;
    };
    for (const Case& c : {Case{"on its line", {0, 0, 0}}, Case{"a little off it", {1, 0, 0.3f}},
                          Case{"just ahead of where it starts", {-3.5f, 0, -0.2f}}}) {
        SCOPED_TRACE(c.name);
        NavAgent* agent = Character(c.at);
        EXPECT_GE(Walk(agent, {-6, 0, 0}, {6, 0, 0}), kBodies - 0.02f);
        EXPECT_FALSE(agent->IsGivingWay());
        // It stays aside; nothing sends it back.
        EXPECT_GT(std::abs(At(agent).z), 0.7f);
        EXPECT_LT(Flat(At(agent), c.at), 2.6f);
        Destroy(&agent->Object());
        Place({0, 0, 9});
        world.Step();
    }
}

TEST_F(GiveWayTest, AWalkUnderWayStepsAsideAndGoesOnOnceTheBodyHasPassed) {
    NavAgent* agent = Character({4, 0, 0.1f});
    ASSERT_TRUE(agent->SetDestination({-6, 0, 0}));
    world.Step();
    EXPECT_GE(Walk(agent, {-6, 0, 0}, {6, 0, 0}, 0.1f), kBodies - 0.02f);
    for (int i = 0; i < 15 * 50 && agent->HasPath(); ++i) world.Step();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_LE(Flat(At(agent), {-6, 0, 0}), 0.15f);
}

TEST_F(GiveWayTest, ACharacterStandingJustInFrontOfTheStandingBodyMovesOutOfTheWayItFaces) {
    Place({0, 0, -1});  // facing +z, towards the character
    NavAgent* agent = Character({0.1f, 0, -0.2f});
    world.StepSeconds(3);
    EXPECT_GT(std::abs(At(agent).x), 0.8f);
    // One standing beside it, or further off, stays where it is.
    NavAgent* beside = Character({1.2f, 0, -1});
    NavAgent* further = Character({-3, 0, 2});
    world.StepSeconds(3);
    EXPECT_LT(Flat(At(beside), {1.2f, 0, -1}), 0.05f);
    EXPECT_LT(Flat(At(further), {-3, 0, 2}), 0.05f);
}

TEST_F(GiveWayTest, ACharacterPutSomewhereBySomethingElseStaysPut) {
    // Set down by hand and never sent anywhere: not the agent's own to move.
    SceneObject* obj = CreateObject("Placed");
    obj->GetTransform().SetPosition({0, 0, 0});
    auto* agent = obj->AddComponent<NavAgent>();
    agent->radius = 0.3f;
    world.Step();
    Walk(agent, {-6, 0, 0}, {-1, 0, 0});
    EXPECT_LT(Flat(At(agent), {0, 0, 0}), 0.01f);
    EXPECT_FALSE(agent->IsGivingWay());
}

TEST_F(GiveWayTest, AWalkThatEndsWhereTheBodyStandsEndsBesideIt) {
    Place({2, 0, 0});
    NavAgent* agent = Character({-3, 0, 0});
    ASSERT_TRUE(agent->SetDestination({2, 0, 0.1f}));
    for (int i = 0; i < 6 * 50 && (agent->PathPending() || agent->HasPath()); ++i) world.Step();
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_GE(Flat(At(agent), {2, 0, 0}), kBodies - 0.05f);
    EXPECT_LE(Flat(At(agent), {2, 0, 0}), kBodies + 0.2f);
}

// A wall along x = 0 with a doorway for one (z in [-0.65, 0.65]).
class GiveWayDoorTest : public GiveWayTest {
protected:
    GiveWayDoorTest() {
        test::StaticBox("WallSouth", {0, 1, -5.325f}, {0.2f, 2, 9.35f});
        test::StaticBox("WallNorth", {0, 1, 5.325f}, {0.2f, 2, 9.35f});
    }
};

TEST_F(GiveWayDoorTest, NoCharacterWalksThroughTheBodyStandingInTheDoorwayEvenWhenStuck) {
    Place({0, 0, 0});
    NavAgent* agent = Character({-4, 0, 0});
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    float closest = 1e9f;
    // Long enough to be stuck several times over: two characters would push through by now.
    for (int i = 0; i < 8 * 50; ++i) {
        world.Step();
        closest = std::min(closest, Flat(At(agent), {0, 0, 0}));
    }
    EXPECT_GE(closest, kBodies - 0.05f);
    EXPECT_LT(At(agent).x, 0);
    // It goes on once the way is free.
    Place({-5, 0, 8});
    for (int i = 0; i < 10 * 50 && agent->HasPath(); ++i) world.Step();
    EXPECT_LE(Flat(At(agent), {4, 0, 0}), 0.15f);
}

TEST_F(GiveWayDoorTest, TheMeshIsNarrowInTheDoorwayAndWideInTheRooms) {
    EXPECT_LT(NavMesh::Width({0, 0, 0}), 0.6f);
    EXPECT_GE(NavMesh::Width({-4, 0, 0}), 3.9f);
    EXPECT_EQ(NavMesh::Width({0, 0, 3}), 0);  // inside the wall
}

// A corridor for one along x (the mesh 0.5 m across), open to a room on its north side for
// x in [0.5, 2.5].
class GiveWayCorridorTest : public GiveWayTest {
protected:
    GiveWayCorridorTest() {
        test::StaticBox("South", {0, 1, -0.75f}, {20, 2, 0.2f});
        test::StaticBox("NorthWest", {-4.75f, 1, 0.75f}, {10.5f, 2, 0.2f});
        test::StaticBox("NorthEast", {6.25f, 1, 0.75f}, {7.5f, 2, 0.2f});
    }
};

TEST_F(GiveWayCorridorTest, ACharacterInTheCorridorStepsIntoTheRoomAndNotIntoThePassage) {
    struct Case {
        const char* name;
        Vec3 at;
    };
    for (const Case& c : {Case{"at the opening", {1.5f, 0, 0}}, Case{"on the body's side of it", {-1, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        NavAgent* agent = Character(c.at);
        EXPECT_GE(Walk(agent, {-7, 0, 0}, {8, 0, 0}), kBodies - 0.02f);
        EXPECT_GT(At(agent).z, 0.9f);  // in the room
        EXPECT_GE(NavMesh::Width(At(agent)), 1);
        Destroy(&agent->Object());
        Place({0, 0, 9});
        world.Step();
    }
}

TEST(NavObstacleFloor, AnObstacleOffTheFloorIsInNoOnesWay) {
    struct Case {
        const char* name;
        float height;
        bool steeredRound;
    };
    for (const Case& c : {Case{"on the floor", 0.15f, true}, Case{"on a shelf above the way", 1.2f, false}}) {
        SCOPED_TRACE(c.name);
        test::TestWorld world;
        test::Floor(14);
        SceneObject* toy = CreateObject("Toy");
        toy->GetTransform().SetPosition({0, c.height, 0});
        toy->AddComponent<NavObstacle>()->size = {0.3f, 0.3f, 0.3f};
        SceneObject* walker = CreateObject("Walker");
        walker->GetTransform().SetPosition({-5, 0, 0});
        auto* agent = walker->AddComponent<NavAgent>();
        agent->radius = 0.3f;
        world.Step();
        ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
        float closest = 1e9f;
        for (int i = 0; i < 500 && (agent->PathPending() || agent->HasPath()); ++i) {
            world.Step();
            closest = std::min(closest, Flat(walker->GetTransform().Position(), toy->GetTransform().Position()));
        }
        EXPECT_LE(Flat(walker->GetTransform().Position(), {5, 0, 0}), 0.1f);
        if (c.steeredRound) {
            EXPECT_GT(closest, 0.45f);
        } else {
            EXPECT_LT(closest, 0.1f);
        }
    }
}

}  // namespace
