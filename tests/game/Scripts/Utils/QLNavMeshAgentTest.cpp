/*
 * Walks an agent over a flat floor and checks when the wrapper raises its start and arrival
 * relays, runs the caller's callback and switches the underlying NavAgent. A move begins with GoTo
 * or Follow, which act at once, while arrival is only noticed as the world is stepped. The fixture
 * counts both relays, and the tests compare those counts with the callback counts and the final
 * position. Turning towards a target is checked separately, since it runs for a fixed time.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/nav/NavAgent.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A walker on a flat 20 m floor, counting the agent's relays.
class QLNavMeshAgentTest : public ::testing::Test {
protected:
    QLNavMeshAgentTest() {
        test::Floor(20);
        walker = CreateObject("Walker");
        navAgent = walker->AddComponent<NavAgent>();
        // The distance that an ordinary move uses, and that a move after a snapped one has to
        // bring back.
        navAgent->stoppingDistance = 0.3f;
        agent = walker->AddComponent<QLNavMeshAgent>();
        startedConnection = agent->onStartMoving.Connect(this, [this] { ++started; });
        reachedConnection = agent->onDestinationReached.Connect(this, [this] { ++reached; });
    }
    // Steps until the agent reports arrival, at most `seconds`.
    bool WalkUntilReached(float seconds) {
        // Compares with the count on entry, so an earlier arrival does not satisfy a later wait.
        // At 50 steps per second, 5 s allows at most 250 steps; running out returns false.
        const int before = reached;
        for (int i = 0; i < static_cast<int>(seconds * 50) && reached == before; ++i) world.Step();
        return reached > before;
    }
    // Measured on the ground plane, so the walker's height does not count.
    float DistanceTo(const Vec3& p) const {
        const Vec3 at = walker->GetTransform().Position();
        return glm::length(Vec3(at.x - p.x, 0, at.z - p.z));
    }

    // Built before the constructor body creates the scene, and destroyed after the connections,
    // because those are declared later.
    test::TestWorld world;
    SceneObject* walker;
    NavAgent* navAgent;
    QLNavMeshAgent* agent;
    int started = 0;
    int reached = 0;
    Connection startedConnection;
    Connection reachedConnection;
};

TEST_F(QLNavMeshAgentTest, GoToWithoutACallbackStillRaisesBothRelays) {
    agent->GoTo({4, 0, 0});
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(agent->IsMoving());
    ASSERT_TRUE(WalkUntilReached(5));
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(agent->IsMoving());
    // The 0.3 stopping distance plus 0.05 of slack; the walker is not expected to stand on the
    // exact point.
    EXPECT_LE(DistanceTo({4, 0, 0}), 0.35f);
    // One more second at the destination must not report the arrival again.
    world.Step(50);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(navAgent->Enabled());
}

TEST_F(QLNavMeshAgentTest, ASecondGoToRunsOnlyTheSecondCallbackOnce) {
    int first = 0, second = 0;
    agent->GoTo({5, 0, 5}, [&] { ++first; });
    // 0.2 s is far too short for the roughly 7 m to the first destination, so the second move
    // replaces one still under way. The replaced move has raised its start but never raises an
    // arrival.
    world.Step(10);
    agent->GoTo({-3, 0, 0}, [&] { ++second; });
    EXPECT_EQ(started, 2);
    ASSERT_TRUE(WalkUntilReached(8));
    world.Step(100);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_LE(DistanceTo({-3, 0, 0}), 0.35f);
}

TEST_F(QLNavMeshAgentTest, AnAgentThatIdlesSwitchedOffStillRunsItsCallback) {
    agent->disableAgentWhenIdle = true;
    int arrived = 0;
    bool agentOffInCallback = false;
    agent->GoTo({3, 0, 0}, [&] {
        ++arrived;
        // The wrapper switches the NavAgent off before it runs the callback. This internal switch
        // must not drop the callback, as SetAgentEnable(false) does.
        agentOffInCallback = !navAgent->Enabled();
    });
    ASSERT_TRUE(WalkUntilReached(5));
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(agentOffInCallback);
    EXPECT_FALSE(navAgent->Enabled());
    // The next move switches it on again.
    agent->GoTo({0, 0, 0});
    EXPECT_TRUE(navAgent->Enabled());
    ASSERT_TRUE(WalkUntilReached(5));
    // The second move was given no callback, so the first one must not run again; only the relay
    // counts 2.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(reached, 2);
}

TEST_F(QLNavMeshAgentTest, SwitchingTheAgentOffFromOutsideCancelsTheCallbackAndPausesArrival) {
    int arrived = 0;
    agent->GoTo({3, 0, 0}, [&] { ++arrived; });
    world.Step(5);
    // Switching off this way drops the callback but not the move: IsMoving stays true, and no
    // arrival is reported in the 4 s that follow.
    agent->SetAgentEnable(false);
    world.Step(200);
    EXPECT_EQ(reached, 0);
    EXPECT_TRUE(agent->IsMoving());
    agent->SetAgentEnable(true);
    // The destination is given to the NavAgent directly, without a new GoTo. The wrapper still
    // reports the arrival of the paused move, but the dropped callback stays dropped.
    navAgent->SetDestination({3, 0, 0});
    ASSERT_TRUE(WalkUntilReached(5));
    EXPECT_EQ(arrived, 0);
}

TEST_F(QLNavMeshAgentTest, ASnappedMoveStopsCloseAndTheNextMoveRestoresTheStoppingDistance) {
    // The last argument asks for a snapped stop, which lowers the stopping distance to 0.1 within
    // the call; the next plain GoTo puts 0.3 back just as early.
    agent->GoTo({3, 0, 0}, {}, true);
    EXPECT_FLOAT_EQ(navAgent->stoppingDistance, 0.1f);
    ASSERT_TRUE(WalkUntilReached(5));
    EXPECT_LE(DistanceTo({3, 0, 0}), 0.15f);
    agent->GoTo({0, 0, 0});
    EXPECT_FLOAT_EQ(navAgent->stoppingDistance, 0.3f);
}

TEST_F(QLNavMeshAgentTest, FollowTracksAMovingTarget) {
    SceneObject* target = CreateObject("Target");
    target->GetTransform().SetPosition({3, 0, 0});
    agent->Follow(target);
    ASSERT_TRUE(WalkUntilReached(5));
    target->GetTransform().SetPosition({3, 0, 5});
    // 5 s to catch up with the target after its 5 m jump.
    world.Step(250);
    EXPECT_LE(DistanceTo({3, 0, 5}), 0.35f);
    // Arrival is reported once; following goes on without another move.
    EXPECT_EQ(reached, 1);
}

// A point to look at and the yaw expected for it, in degrees from +z towards +x: (5, 3, 0) lies
// along +x and gives 90.
struct TurnCase {
    Vec3 target;
    float yaw;
};

TEST_F(QLNavMeshAgentTest, LookAtAndRotateAlongTurnAboutTheUpAxisIn0_3Seconds) {
    // The targets at heights 3 and -1 must not tilt the walker, as the expected forward has y = 0.
    for (const TurnCase& c :
         {TurnCase{{5, 3, 0}, 90}, TurnCase{{-5, -1, 0}, -90}, TurnCase{{0, 0, -5}, 180}, TurnCase{{3, 0, 3}, 45}}) {
        SCOPED_TRACE(c.yaw);
        SceneObject* target = CreateObject("Target");
        target->GetTransform().SetPosition(c.target);
        agent->LookAt(target->GetTransform());
        // 16 steps of 0.02 s make 0.32 s, just past the 0.3 s turn.
        world.Step(16);
        const float yaw = glm::radians(c.yaw);
        test::ExpectNear(walker->GetTransform().Forward(), {std::sin(yaw), 0, std::cos(yaw)}, 1e-3f);
    }
    SceneObject* heading = CreateObject("Heading");
    heading->GetTransform().SetEulerAngles({0, -30, 0});
    // The walker still faces 45 from the last case, so it has 75 degrees to turn. At -30 its
    // forward x is -0.5, so a value not yet below -0.49 means the turn is unfinished; the final
    // -30 reads back as 330.
    agent->RotateAlong(heading->GetTransform());
    world.Step(8);
    EXPECT_FALSE(walker->GetTransform().Forward().x < -0.49f);  // still turning after 0.16 s
    world.Step(8);
    EXPECT_NEAR(walker->GetTransform().EulerAngles().y, 330, 0.5f);
}

}  // namespace
