/*
 * Runs small behaviour graphs on a walker and checks node statuses tick by tick. Run writes the
 * test's JSON into a temporary content directory and builds a walker whose GraphAgent refers to
 * that file; Tick then steps the world once and returns the tags that trace leaves pushed
 * meanwhile. The trace is shared by the whole file, so the fixture clears it for each test. To go
 * through a finished graph again, a test changes a blackboard variable and calls Enable on the
 * agent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/GraphAgent.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/nav/NavAgent.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using engine::NodeStatus;
using nlohmann::json;

// Global because the leaves are made from JSON, which leaves a test no way to hand them a list of
// its own.
std::vector<std::string> g_trace;

// A leaf that records its start and finishes there with `result` (or runs when `runs`).
class TraceLeaf : public engine::GraphNode {
public:
    std::string tag;
    NodeStatus result = NodeStatus::Success;
    bool runs = false;

    NodeStatus Start() override {
        g_trace.push_back(tag);
        return runs ? NodeStatus::Running : result;
    }
    // A leaf that started as Running stays so for good, which lets a test hold its parent in the
    // wait.
    NodeStatus Update() override { return NodeStatus::Running; }
    static void Describe(engine::Fields<TraceLeaf>& f) {
        f("tag", &TraceLeaf::tag)("result", &TraceLeaf::result)("runs", &TraceLeaf::runs);
    }
};
// The id has to match the one that Leaf writes under "node".
ENGINE_REGISTER_NODE(TraceLeaf, {.id = "test-trace-leaf", .displayName = "Trace"});

json Leaf(const std::string& tag, const std::string& result = "Success") {
    return {{"node", "test-trace-leaf"}, {"tag", tag}, {"result", result}};
}

// A walker on a floor running a graph written for the test.
class GameNodesTest : public ::testing::Test {
protected:
    GameNodesTest() : world({.contentDir = dir.Path()}) {
        world.Scene();
        Floor(20);
        g_trace.clear();
    }
    // The file must be written before the build, as the component names it by path. A second call
    // would write over the same file.
    engine::GraphAgent* Run(const json& root, const json& variables = json::array()) {
        dir.Write("graphs/g.json", json{{"type", "BehaviourGraph"}, {"variables", variables}, {"root", root}}.dump());
        walker = world.Build(json{{"id", "self"},
                                  {"name", "Walker"},
                                  {"components",
                                   {{{"type", "NavAgent"}, {"stoppingDistance", 0.1}},
                                    {{"type", "QLNavMeshAgent"}},
                                    {{"type", "GraphAgent"}, {"graph", {{"$asset", "graphs/g.json"}}}}}}});
        return walker->GetComponent<engine::GraphAgent>();
    }
    // The asset's root node (under the runtime's own root).
    static engine::GraphNode& Top(engine::GraphAgent& agent) { return *agent.Root()->Children()[0]; }
    // The exchange empties the trace while returning it, so a result covers one tick and a tick
    // that starts no leaf gives an empty list.
    std::vector<std::string> Tick() {
        world.Step();
        return std::exchange(g_trace, {});
    }

    // Declared before world because members are built in this order and world takes this
    // directory's path; it also outlives world on the way down.
    TempDir dir;
    TestWorld world;
    engine::SceneObject* walker = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(GameNodesTest, ContinueWithoutChildrenSucceedsAtItsStart) {
    engine::GraphAgent* agent = Run({{"node", "e8953c1df88496a98a0cd6f11995e324"}});
    Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Success);
}

TEST_F(GameNodesTest, ContinueRunsEveryChildOnePerTickWhateverTheyReturn) {
    engine::GraphAgent* agent =
        Run({{"node", "e8953c1df88496a98a0cd6f11995e324"}, {"children", {Leaf("A"), Leaf("B", "Failure"), Leaf("C")}}});
    // Three children take four ticks: A, B, C, then an empty one after which the node is Success.
    // B's Failure does not keep C from starting.
    EXPECT_EQ(Tick(), Lines{"A"});
    EXPECT_EQ(Tick(), Lines{"B"});
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Running);
    EXPECT_EQ(Tick(), Lines{"C"});
    EXPECT_EQ(Tick(), Lines{});
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Success);
}

TEST_F(GameNodesTest, ContinueWaitsForARunningChild) {
    json running = Leaf("R");
    running["runs"] = true;
    engine::GraphAgent* agent =
        Run({{"node", "e8953c1df88496a98a0cd6f11995e324"}, {"children", {running, Leaf("after")}}});
    EXPECT_EQ(Tick(), Lines{"R"});
    // Had the node moved on, "after" would appear in the trace. The status is then Waiting, unlike
    // the Running seen between two children in the test above.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Tick(), Lines{});
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Waiting);
}

TEST_F(GameNodesTest, RotateAlongFailsWithoutAPointAndOtherwiseSucceedsBeforeTheTurnEnds) {
    const json variables = {{{"name", "Agent"}, {"type", "QLNavMeshAgent"}, {"bind", "self"}},
                            {{"name", "Point"}, {"type", "transform"}}};
    const json rotate = {{"node", "baa8fd0b01e48d831cebef6433168e72"},
                         {"links", {{"Agent", "Agent"}, {"Point", "Point"}}}};
    engine::GraphAgent* agent = Run(rotate, variables);
    Tick();
    Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Failure);

    engine::SceneObject* point = engine::CreateObject("Point");
    point->GetTransform().SetEulerAngles({0, 90, 0});
    ASSERT_TRUE(agent->GetBlackboard().Set("Point", point));
    agent->Enable();
    Tick();  // started
    Tick();  // updated: the turn is asked for and the node is done
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Success);
    // The node is done while the yaw is still under 80 of the 90 degrees; 0.4 seconds later it is
    // within half a degree, so the turn goes on without the node.
    const float yaw = walker->GetTransform().EulerAngles().y;
    EXPECT_LT(yaw, 80.0f);
    world.StepSeconds(0.4);
    EXPECT_NEAR(walker->GetTransform().EulerAngles().y, 90.0f, 0.5f);
}

TEST_F(GameNodesTest, GoToRunsUntilTheAgentReportsArrivalEvenWhenAlreadyThere) {
    const json variables = {{{"name", "Agent"}, {"type", "QLNavMeshAgent"}, {"bind", "self"}},
                            {{"name", "Position"}, {"type", "vector"}, {"value", {0, 0, 0}}}};
    const json go = {{"node", "f2fe44459cd6f3b4366f2574cdc9c743"},
                     {"links", {{"Agent", "Agent"}, {"Position", "Position"}}}};
    engine::GraphAgent* agent = Run(go, variables);
    Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Running);
    // The walker already stands on its target, yet the first tick gives Running; up to five more
    // are allowed for the arrival to be noticed.
    for (int i = 0; i < 5 && Top(*agent).Status() == NodeStatus::Running; ++i) Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Success);

    ASSERT_TRUE(agent->GetBlackboard().Set("Position", engine::Vec3(4, 0, 0)));
    agent->Enable();
    Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Running);
    // The cap of 300 ticks turns a walker that never arrives into a failed check instead of an
    // endless loop. The tolerance of 0.15 below leaves room for the stopping distance of 0.1.
    for (int i = 0; i < 300 && Top(*agent).Status() != NodeStatus::Success; ++i) Tick();
    EXPECT_EQ(Top(*agent).Status(), NodeStatus::Success);
    EXPECT_NEAR(walker->GetTransform().Position().x, 4.0f, 0.15f);
}

// A pet walks to its bowl while it is hungry: a rechecking guard on the blackboard calls the walk
// off the tick the need goes, and the walk's node ends there (the agent itself keeps the path it
// was given, as every walk that ends early does).
TEST_F(GameNodesTest, ARecheckingGuardCallsOffTheWalkTheTickTheNeedGoes) {
    const json variables = {{{"name", "Agent"}, {"type", "QLNavMeshAgent"}, {"bind", "self"}},
                            {{"name", "Bowl"}, {"type", "vector"}, {"value", {6, 0, 0}}},
                            {{"name", "Hunger"}, {"type", "int"}, {"value", 5}}};
    const json walk = {
        {"type", "Guard"},
        {"recheck", true},
        {"condition", {{"type", "Compare"}, {"links", {{"Variable", "Hunger"}}}, {"op", "Greater"}, {"value", 2}}},
        {"child", {{"type", "AgentGoToAction"}, {"links", {{"Agent", "Agent"}, {"Position", "Bowl"}}}}}};
    engine::GraphAgent* agent = Run(walk, variables);
    for (int i = 0; i < 25; ++i) Tick();
    engine::GraphNode& guard = Top(*agent);
    // The guard's condition is its first child, so the guarded walk is at index 1.
    engine::GraphNode& go = *guard.Children()[1];
    EXPECT_EQ(go.Status(), NodeStatus::Running);
    EXPECT_GT(walker->GetTransform().Position().x, 0.05f);

    // The condition is Hunger > 2, so 3 still keeps the walk going and 2 is the first value to end
    // it.
    ASSERT_TRUE(agent->GetBlackboard().Set("Hunger", 3));
    Tick();
    EXPECT_EQ(go.Status(), NodeStatus::Running);
    ASSERT_TRUE(agent->GetBlackboard().Set("Hunger", 2));
    Tick();
    // The walk is Idle because it was called off and did not finish by itself; the Failure is the
    // guard's, and through it the graph's.
    EXPECT_EQ(go.Status(), NodeStatus::Idle);
    EXPECT_EQ(guard.Status(), NodeStatus::Failure);
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Failure);
    // More than half a unit short of the bowl, so the walk cannot have ended by arriving.
    EXPECT_LT(walker->GetTransform().Position().x, 6.0f - 0.5f);
}

}  // namespace
}  // namespace test
