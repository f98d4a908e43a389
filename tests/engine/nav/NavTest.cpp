/*
 * Walks agents over meshes made from simple boxes and checks where they arrive, how they turn and
 * how obstacles change their way. A walk begins with SetDestination, which leaves a path pending;
 * stepping the world then resolves it and moves the agent, and the walk is over when no path is
 * pending or held. Path queries and samples go straight to NavMesh and need no agent. The last
 * tests take the scene and the navigation settings from JSON files in a temporary directory.
 */
#include <gtest/gtest.h>

#include "engine/content/LoadContext.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavObstacle.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;
using test::Near;

namespace {

// Distance over the ground: height is dropped, so an object whose origin sits above the floor can
// be compared with a walker on it.
float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }

// Degrees about the up axis from +z towards +x, and the smaller turn between two of them.
float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
// The remainder folds the difference into -180 to 180: from 350 to 10 it is -340, which becomes
// 20.
float TurnBetween(float from, float to) { return std::abs(std::remainder(to - from, 360.0f)); }

// A 14 m square room with a 2 m crate in the middle.
class NavRoomTest : public ::testing::Test {
protected:
    // The straight line from the walker to the far side of the room runs through the crate, which
    // covers -1 to 1 in x and z.
    NavRoomTest() {
        test::Floor(14);
        test::StaticBox("Crate", {0, 1, 0}, {2, 2, 2});
        walker = CreateObject("Walker");
        walker->GetTransform().SetPosition({-5, 0, 0});
        agent = walker->AddComponent<NavAgent>();
        agent->radius = 0.4f;
    }
    // Steps until the agent has arrived (at most `seconds`), checking it never enters the crate.
    bool WalkUntilArrived(float seconds) {
        // Frames last 1/50 s, so 8 seconds are 400 steps.
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            world.Step();
            const Vec3 p = walker->GetTransform().Position();
            // This only records the fact; a test that cares has to check the flag itself.
            if (std::abs(p.x) < 1 && std::abs(p.z) < 1) enteredCrate = true;
            // Both questions are needed: a fresh request that is still pending must not count as
            // an arrival.
            if (!agent->PathPending() && !agent->HasPath()) return true;
        }
        return false;
    }
    test::TestWorld world;
    SceneObject* walker;
    NavAgent* agent;
    bool enteredCrate = false;
};

TEST_F(NavRoomTest, AgentCrossesTheRoomRoundTheCrateAndStopsWithinStoppingDistance) {
    agent->stoppingDistance = 0.5f;
    const Vec3 target(5, 0, 0);
    ASSERT_TRUE(agent->SetDestination(target));
    EXPECT_TRUE(agent->PathPending());
    // Until a step has resolved the path there is no length to report, and the constant stands in
    // for it.
    EXPECT_EQ(agent->RemainingDistance(), NavAgent::kUnknownDistance);
    world.Step();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->HasPath());
    EXPECT_GT(agent->RemainingDistance(), 10);  // round the crate, longer than the straight 10 m

    ASSERT_TRUE(WalkUntilArrived(8));
    EXPECT_FALSE(enteredCrate);
    EXPECT_LE(Flat(walker->GetTransform().Position(), target), 0.5f + 0.05f);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_NEAR(walker->GetTransform().Position().y, 0, 1e-3f);  // on the floor, not a cell above it
    // One more second shows that the agent comes to rest and does not drift on from where it
    // arrived.
    world.Step(50);
    EXPECT_LT(glm::length(agent->Velocity()), 0.01f);
    EXPECT_LE(Flat(walker->GetTransform().Position(), target), 0.5f + 0.3f);
    // It turned to face the way it walked (+x, yaw 90°).
    EXPECT_NEAR(walker->GetTransform().Forward().x, 1, 0.2f);
}

TEST_F(NavRoomTest, ASecondDestinationReplacesTheFirst) {
    const Vec3 first(5, 0, 5), second(-5, 0, -5);
    ASSERT_TRUE(agent->SetDestination(first));
    // Half a second in, the first walk is under way when it is replaced.
    world.Step(25);
    ASSERT_TRUE(agent->SetDestination(second));
    float closestToFirst = 1e9f;
    for (int i = 0; i < 400 && (agent->PathPending() || agent->HasPath()); ++i) {
        world.Step();
        closestToFirst = std::min(closestToFirst, Flat(walker->GetTransform().Position(), first));
    }
    EXPECT_LE(Flat(walker->GetTransform().Position(), second), 0.1f);
    // The walker starts about 11.2 m from the first goal, so staying beyond 5 m shows that it
    // turned away early.
    EXPECT_GT(closestToFirst, 5);
    // The destination's own height is used as the expected one, which leaves x and z as the values
    // compared.
    EXPECT_THAT(agent->Destination(), Near(Vec3(-5, agent->Destination().y, -5), 1e-3f));
}

TEST_F(NavRoomTest, SampleFindsTheFloorNearAPointAndNothingFarAboveIt) {
    const auto near = NavMesh::Sample({3, 0.2f, 4}, 0.5f);
    ASSERT_TRUE(near);
    EXPECT_THAT(near->position, Near(Vec3(3, 0, 4), 1e-3f));
    // The sample lies straight below the point, so the distance is the 0.2 m of height.
    EXPECT_NEAR(near->distance, 0.2f, 1e-3f);
    EXPECT_FALSE(NavMesh::Sample({3, 5, 4}, 1));
    EXPECT_FALSE(NavMesh::Sample({20, 0, 0}, 1));    // beyond the floor
    EXPECT_FALSE(NavMesh::Sample({0, 0, 0}, 0.5f));  // under the crate
}

TEST_F(NavRoomTest, AnAgentPlacedByItsTransformStaysThereAndWalksOnFromThere) {
    // The agent gets a frame at its first place, so the move below happens to one that is already
    // running.
    world.Step();
    // Set down on a table just off the mesh: the agent must not pull the object back down.
    walker->GetTransform().SetPosition({4, 0.6f, 4});
    world.Step(10);
    EXPECT_THAT(walker->GetTransform().Position(), Near(Vec3(4, 0.6f, 4), 1e-5f));
    ASSERT_TRUE(agent->SetDestination({4, 0, -4}));
    ASSERT_TRUE(WalkUntilArrived(6));
    EXPECT_LE(Flat(walker->GetTransform().Position(), {4, 0, -4}), 0.1f);

    // Teleport moves the object at once, with no step in between, and drops the path. A target off
    // the floor, whose edge is at 7 m, is refused.
    ASSERT_TRUE(agent->Teleport({-4, 0, 4}));
    EXPECT_THAT(walker->GetTransform().Position(), Near(Vec3(-4, 0, 4), 1e-5f));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->Teleport({40, 0, 40}));
}

TEST_F(NavRoomTest, AStoppedAgentKeepsItsPathAndResumes) {
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    world.Step(30);
    agent->SetStopped(true);
    // These frames let the agent come to rest before its position is taken as the reference.
    world.Step(30);
    const Vec3 held = walker->GetTransform().Position();
    world.Step(10);
    EXPECT_LT(Flat(walker->GetTransform().Position(), held), 0.01f);
    EXPECT_TRUE(agent->HasPath());
    agent->SetStopped(false);
    // No new destination is given: the kept path is enough to finish the walk.
    EXPECT_TRUE(WalkUntilArrived(8));
}

TEST_F(NavRoomTest, AnAgentTurnsToFaceWhereItWalksNoFasterThanItsAngularSpeed) {
    // The walker starts facing +z; the paths run clear of the crate.
    struct Case {
        const char* name;
        float angularSpeed;
        Vec3 from, to;
    };
    // At 90° per second a frame allows 1.8°, so the half turn takes about 100 of the 150 frames.
    // At 100000 the limit is 2000° a frame and no longer binds. The routes are 10 m long, so at 2
    // m/s they outlast the three seconds.
    const Case cases[] = {
        {"round, slowly", 90, {-5, 0, 5}, {-5, 0, -5}},
        {"to the side, slowly", 90, {-5, 0, -5}, {5, 0, -5}},
        {"round, at once", 100000, {-5, 0, 5}, {-5, 0, -5}},
    };
    agent->speed = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        agent->angularSpeed = c.angularSpeed;
        // The cases share one walker, so the last one's turn is undone to match the yaw of 0 the
        // loop starts from.
        walker->GetTransform().SetRotation(IdentityQuat());
        ASSERT_TRUE(agent->Teleport(c.from));
        ASSERT_TRUE(agent->SetDestination(c.to));
        float yaw = 0;
        for (int i = 0; i < 150; ++i) {
            world.Step();
            const float now = YawOf(walker->GetTransform().Forward());
            EXPECT_LE(TurnBetween(yaw, now), c.angularSpeed * 0.02f + 0.01f) << "frame " << i;
            yaw = now;
        }
        // Three seconds in, still walking and facing the way it goes.
        ASSERT_GT(glm::length(agent->Velocity()), 1);
        EXPECT_LT(TurnBetween(YawOf(agent->Velocity()), yaw), 1);
        // The turning must be about the up axis alone, leaving the walker upright.
        EXPECT_NEAR(walker->GetTransform().Up().y, 1, 1e-5f);
    }
}

TEST_F(NavRoomTest, AnAgentTurnedBySomethingElseTurnsOnFromThere) {
    agent->speed = 2;
    agent->angularSpeed = 90;
    ASSERT_TRUE(agent->Teleport({-5, 0, 5}));
    ASSERT_TRUE(agent->SetDestination({-5, 0, -5}));
    // Three seconds are more than the two that a half turn needs at this rate.
    world.Step(150);
    ASSERT_LT(TurnBetween(YawOf(walker->GetTransform().Forward()), 180), 1);
    // Turned to face +x: the next frame's turn starts there and heads back towards -z.
    walker->GetTransform().SetRotation(AngleAxis(90, kUp));
    world.Step();
    const float yaw = YawOf(walker->GetTransform().Forward());
    EXPECT_GT(yaw, 90);
    // One frame adds at most 1.8° to the 90. An agent that went by a yaw of its own would jump
    // back to near 180 and fail here.
    EXPECT_LE(yaw, 90 + 90 * 0.02f + 0.01f);
}

TEST_F(NavRoomTest, AnObstacleThatDoesNotCarveIsSteeredRound) {
    SceneObject* cart = CreateObject("Cart");
    cart->GetTransform().SetPosition({0, 0.5f, 4});
    cart->AddComponent<NavObstacle>()->size = {1, 1, 1};
    walker->GetTransform().SetPosition({-5, 0, 4});
    ASSERT_TRUE(agent->SetDestination({5, 0, 4}));
    // Two corners mean a straight line from start to goal, through the cart. Whatever detour the
    // walker makes comes from steering, not from the path.
    EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 4}, {5, 0, 4}).corners.size(), 2u);  // the mesh is not cut
    float closest = 1e9f;
    for (int i = 0; i < 400 && (agent->PathPending() || agent->HasPath()); ++i) {
        world.Step();
        closest = std::min(closest, Flat(walker->GetTransform().Position(), cart->GetTransform().Position()));
    }
    EXPECT_LE(Flat(walker->GetTransform().Position(), {5, 0, 4}), 0.1f);
    EXPECT_GT(closest, 0.7f);  // kept clear of the cart
    EXPECT_THAT(cart->GetTransform().Position(), Near(Vec3(0, 0.5f, 4), 1e-6f));
}

TEST_F(NavRoomTest, AnAgentStandingBeyondTheGoalDoesNotHoldTheWalkerShortOfIt) {
    // Two metres past the goal, on the line the walker comes along: pushing the walker away from
    // it would cancel the walk just short of the goal, and neither would ever move again.
    SceneObject* bystander = CreateObject("Bystander");
    bystander->GetTransform().SetPosition({-2, 0, 4});
    // This agent is given no destination, so it just stands there.
    bystander->AddComponent<NavAgent>()->radius = 0.3f;
    walker->GetTransform().SetPosition({-6, 0, 4});
    agent->radius = 0.3f;
    agent->speed = 1.4f;
    agent->stoppingDistance = 0.3f;
    ASSERT_TRUE(agent->SetDestination({-4, 0, 4}));
    // The walk is 2 m at 1.4 m/s, so six seconds leave ample time and running out means the walker
    // got stuck.
    ASSERT_TRUE(WalkUntilArrived(6));
    EXPECT_LE(Flat(walker->GetTransform().Position(), {-4, 0, 4}), 0.35f);
}

// Two halves of a floor split by a wall along x = 0 with two doorways: at z ∈ [-1, 1] and [6, 8].
class NavDoorTest : public ::testing::Test {
protected:
    // The three boxes span z from -10 to -1, 1 to 6 and 8 to 10, which leaves the two gaps.
    NavDoorTest() {
        test::Floor(20);
        test::StaticBox("WallA", {0, 1, -5.5f}, {0.4f, 2, 9});
        test::StaticBox("WallB", {0, 1, 3.5f}, {0.4f, 2, 5});
        test::StaticBox("WallC", {0, 1, 9}, {0.4f, 2, 2});
    }
    // The obstacle is 2.5 m across in a 2 m doorway, so it overlaps the wall on both sides and
    // leaves no gap. It does not carve until the caller says so.
    NavObstacle* Door(const char* name, float z) {
        SceneObject* door = CreateObject(name);
        door->GetTransform().SetPosition({0, 1, z});
        auto* obstacle = door->AddComponent<NavObstacle>();
        obstacle->size = {1, 2, 2.5f};
        return obstacle;
    }
    test::TestWorld world;
};

TEST_F(NavDoorTest, CarvingADoorwaySendsThePathRoundOrMakesItFail) {
    const Vec3 from(-5, 0, 0), to(5, 0, 0);
    NavPath open = NavMesh::CalculatePath(from, to);
    ASSERT_EQ(open.status, NavPathStatus::Complete);
    EXPECT_NEAR(open.Length(), 10, 0.5f);

    NavObstacle* near = Door("NearDoor", 0);
    near->carving = true;
    // The world is not stepped between setting the flag and asking, so a change in carving has to
    // show in the very next query.
    NavPath round = NavMesh::CalculatePath(from, to);
    ASSERT_EQ(round.status, NavPathStatus::Complete);
    // By the middle of the far doorway the way is twice the root of 5² + 7², about 17.2 m.
    EXPECT_GT(round.Length(), 16);
    bool throughFarDoor = false;
    // A corner beyond z = 5 can belong only to the far doorway, as the near one ends at z = 1.
    for (const Vec3& c : round.corners) throughFarDoor |= c.z > 5;
    EXPECT_TRUE(throughFarDoor);

    NavObstacle* far = Door("FarDoor", 7);
    far->carving = true;
    NavPath blocked = NavMesh::CalculatePath(from, to);
    // With both doorways cut the goal is out of reach, and the path leads only part of the way.
    EXPECT_EQ(blocked.status, NavPathStatus::Partial);
    EXPECT_LT(blocked.corners.back().x, 0);  // it ends on this side of the wall

    // Two ways to lift a cut are covered: turning carving off, and disabling the whole component.
    near->carving = false;
    far->SetEnabled(false);
    EXPECT_EQ(NavMesh::CalculatePath(from, to).status, NavPathStatus::Complete);
    EXPECT_NEAR(NavMesh::CalculatePath(from, to).Length(), 10, 0.5f);
}

TEST_F(NavDoorTest, AnAgentWalksRoundACarvedDoorway) {
    Door("NearDoor", 0)->carving = true;
    SceneObject* walker = CreateObject("Walker");
    walker->GetTransform().SetPosition({-5, 0, 0});
    auto* agent = walker->AddComponent<NavAgent>();
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // The furthest z reached tells which doorway was used, since start and goal both lie at z = 0.
    float maxZ = 0;
    for (int i = 0; i < 500 && (agent->PathPending() || agent->HasPath()); ++i) {
        world.Step();
        maxZ = std::max(maxZ, walker->GetTransform().Position().z);
    }
    EXPECT_LE(Flat(walker->GetTransform().Position(), {5, 0, 0}), 0.1f);
    EXPECT_GT(maxZ, 5);  // through the far doorway
}

TEST(NavNarrowDoor, TwoAgentsMeetingHeadOnInADoorwayForOneBothGetThrough) {
    test::TestWorld world;
    test::Floor(20);
    // A wall along x = 0 with a 1.3 m doorway: after the mesh's 0.4 m margin, room for one.
    test::StaticBox("WallSouth", {0, 1, -5.325f}, {0.2f, 2, 9.35f});
    // The walls end at z = -0.65 and 0.65. Less 0.4 m on each side that leaves 0.5 m of mesh,
    // while two agents of radius 0.3 would need 1.2 m side by side.
    test::StaticBox("WallNorth", {0, 1, 5.325f}, {0.2f, 2, 9.35f});
    struct Walker {
        Vec3 from, to;
        SceneObject* obj = nullptr;
        NavAgent* agent = nullptr;
    };
    // Both start 4 m from the wall at equal speed, so they reach the doorway together.
    Walker walkers[] = {{{-4, 0, 0}, {4, 0, 0}}, {{4, 0, 0.1f}, {-4, 0, 0.1f}}};
    for (Walker& w : walkers) {
        w.obj = CreateObject("Walker");
        w.obj->GetTransform().SetPosition(w.from);
        w.agent = w.obj->AddComponent<NavAgent>();
        w.agent->radius = 0.3f;
        w.agent->speed = 1.4f;
        w.agent->stoppingDistance = 0.3f;
    }
    world.Step();
    // Both are sent off in the same frame; a head start would let one through before the other
    // came.
    for (Walker& w : walkers) ASSERT_TRUE(w.agent->SetDestination(w.to));
    const auto arrived = [](const Walker& w) { return !w.agent->PathPending() && !w.agent->HasPath(); };
    // The loop also ends after 20 seconds, so arrival is checked again below.
    for (int i = 0; i < 20 * 50 && !(arrived(walkers[0]) && arrived(walkers[1])); ++i) world.Step();
    for (const Walker& w : walkers) {
        EXPECT_TRUE(arrived(w));
        EXPECT_LE(Flat(w.obj->GetTransform().Position(), w.to), 0.35f);
    }
}

TEST(NavScene, TheMeshIsBuiltWhenASceneLoadsAndDroppedWhenItUnloads) {
    test::TempDir dir;
    // Both files are written before the world is given the directory.
    dir.Write("project.json", R"({"navigation": {"agentRadius": 0.3, "layers": ["Default"]}})");
    // The floor box is 1 m thick and centred at -0.5, which puts its top at height 0, where the
    // character stands.
    dir.Write("room.json", R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
        {"name": "Npc", "position": [-3, 0, 0],
         "components": [{"type": "NavAgent", "speed": 2, "stoppingDistance": 0.25}]}
    ]})");
    test::TestWorld world(test::TestWorld::Options{.contentDir = dir.Path()});
    // The settings can be read before any scene is loaded.
    EXPECT_FLOAT_EQ(NavMesh::Settings().agentRadius, 0.3f);
    world.Runtime().Scenes().LoadScene("room.json");
    world.Step();
    EXPECT_TRUE(NavMesh::IsBuilt());
    EXPECT_TRUE(NavMesh::Sample({2, 0, 2}, 0.5f));
    auto* npc = FindObject("Npc")->GetComponent<NavAgent>();
    EXPECT_FLOAT_EQ(npc->speed, 2);
    ASSERT_TRUE(npc->SetDestination({3, 0, 0}));
    // The character has 6 m to go at 2 m/s, about three of these five seconds.
    world.StepSeconds(5);
    // The limit is the stopping distance of 0.25 plus a small allowance.
    EXPECT_LE(Flat(FindObject("Npc")->GetTransform().Position(), {3, 0, 0}), 0.3f);

    world.Runtime().Scenes().UnloadScene(world.Runtime().Scenes().Loaded().front().get());
    // The mesh is asked again after a step, and the spot that was found before must now give
    // nothing.
    world.Step();
    EXPECT_FALSE(NavMesh::Sample({2, 0, 2}, 0.5f));
}

TEST(NavSettingsContent, UnknownKeysAndLayersAreReportedWithTheirPath) {
    test::TempDir dir;
    dir.Write("project.json", R"({"navigation": {"layers": ["Nowhere"]}})");
    test::TestWorld world(test::TestWorld::Options{.contentDir = dir.Path()});
    try {
        // Reading the settings is what raises the error; the world itself is built outside the try
        // block and must come up despite the bad layer.
        NavMesh::Settings();
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        // The message has to name the file, the place inside it and the unknown value, so that
        // whoever edits the content can find the mistake.
        EXPECT_NE(std::string(e.what()).find("project.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("/navigation/layers"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos) << e.what();
    }
}

}  // namespace
