/*
 * Checks how an agent runs a graph: how far one tick gets, what stops a run and how it starts
 * again, and how variables and events reach the nodes. The tests step a small JSON graph frame by
 * frame and compare the lines logged by scripted leaves. The expected lists rest on one rule: a
 * leaf that finishes in an update lets its parent start the next child in that same tick, while a
 * node that finishes in its start is acted on a tick later. End lines come from nodes cut short,
 * not from those that finish.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GraphFixture.h"
#include "engine/core/Time.h"

namespace test {
namespace {

using engine::NodeStatus;
using nlohmann::json;

// The count is of updates that leave the leaf running; the one after them finishes it. So 0
// finishes in its first update, 2 logs three updates, and -1 never finishes.
json Leaf(const std::string& tag, int updates = 0) {
    return {{"node", "test-leaf"}, {"tag", tag}, {"updates", updates}};
}
json Instant(const std::string& tag, const std::string& result = "Success") {
    return {{"node", "test-leaf"}, {"tag", tag}, {"startResult", result}};
}

class GraphAgentTest : public GraphFixture {};

ENGINE_ENUM(TestMood, int, Calm, Happy = 4, Cross)
const bool kMoodRegistered = (engine::RegisterGraphEnum(engine::EnumTableFor<TestMood>()), true);

// repeat > sequence [A, selector [F, branch(Go Left) [L, R]], wait 0.1 s], stepped tick by tick.
TEST_F(GraphAgentTest, FlowNodesRunHeadlessOneStepPerTick) {
    WriteGraph("loop", {{"variables", {{{"name", "Go Left"}, {"type", "bool"}, {"value", false}}}},
                        {"root",
                         {{"node", "repeat"},
                          {"child",
                           {{"node", "sequence"},
                            {"children",
                             {Leaf("A"),
                              {{"node", "selector"},
                               {"children",
                                {Instant("F", "Failure"),
                                 {{"node", "branch"},
                                  {"links", {{"Variable", "Go Left"}}},
                                  {"children", {Instant("L"), Instant("R")}}}}}},
                              {{"node", "wait"}, {"seconds", 0.1}}}}}}}}});
    engine::GraphAgent* agent = Spawn("loop");

    // A leaf that starts running gets its first update on the next tick.
    EXPECT_EQ(Tick(), (Lines{"A start"}));
    // A finishes in this update, so the sequence moves on to the selector at once and F starts in
    // the same tick. F fails in its start, so the selector goes on to the branch only in the next
    // tick.
    EXPECT_EQ(Tick(), (Lines{"A update", "F start"}));
    // Go Left is false, so the branch picks its second child; the first is for true.
    EXPECT_EQ(Tick(), (Lines{"R start"}));
    EXPECT_EQ(Tick(), Lines{});  // the branch and the selector succeed; the wait starts
    EXPECT_EQ(Top(*agent), NodeStatus::Waiting);

    // 0.1 s of game time is five frames of 0.02 s.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Tick(), Lines{}) << i;
    // The fifth frame completes the wait. The sequence succeeds, repeat starts it over and A
    // starts, all in this one tick.
    EXPECT_EQ(Tick(), (Lines{"A start"}));

    // A has already started, but the branch reads the variable when its own turn comes, two ticks
    // later, so this round goes left.
    ASSERT_TRUE(agent->GetBlackboard().Set("Go Left", true));
    EXPECT_EQ(Tick(), (Lines{"A update", "F start"}));
    EXPECT_EQ(Tick(), (Lines{"L start"}));
}

TEST_F(GraphAgentTest, GuardsAskTheirConditionAndBranchesCompareEnums) {
    ASSERT_TRUE(kMoodRegistered);
    WriteGraph("pick", {{"variables",
                         {{{"name", "Tired"}, {"type", "bool"}, {"value", false}},
                          {{"name", "Mood"}, {"type", "TestMood"}, {"value", "Calm"}}}},
                        {"root",
                         {{"node", "repeat"},
                          {"child",
                           {{"node", "selector"},
                            {"children",
                             {{{"node", "guard"},
                               {"condition", {{"node", "test-flag"}, {"links", {{"Flag", "Tired"}}}}},
                               {"child", Instant("sleep")}},
                              {{"node", "branch"},
                               {"links", {{"Variable", "Mood"}}},
                               {"equals", "Happy"},
                               {"children", {Instant("dance"), Instant("sulk")}}}}}}}}}});
    engine::GraphAgent* agent = Spawn("pick");
    engine::Blackboard& board = agent->GetBlackboard();
    EXPECT_EQ(Tick(), Lines{});                // the guard fails at once: not tired
    EXPECT_EQ(Tick(), (Lines{"sulk start"}));  // Calm is not Happy
    // These two ticks finish the second round, so the write below falls between rounds and four
    // more ticks make exactly two whole ones.
    Tick();
    Tick();
    ASSERT_TRUE(board.Set("Mood", TestMood::Happy));
    EXPECT_FALSE(board.Set("Mood", 4));  // an enum is written as itself
    std::vector<std::string> all;
    for (int i = 0; i < 4; ++i) {
        for (auto& line : Tick()) all.push_back(line);
    }
    // Two ticks a round: the guard fails at once, then the branch starts its child.
    EXPECT_EQ(all, (Lines{"dance start", "dance start"}));
    // Now the selector stops at the guard. The next tick picks up the leaf's success, begins a new
    // round and starts the leaf again, which gives one line in each of the four ticks.
    ASSERT_TRUE(board.Set("Tired", true));
    all.clear();
    for (int i = 0; i < 4; ++i) {
        for (auto& line : Tick()) all.push_back(line);
    }
    // One tick a round: the guard holds and starts its child in the same call.
    EXPECT_EQ(all, Lines(4, "sleep start"));
    EXPECT_EQ(agent->View().variables[1].value, "Happy");
}

TEST_F(GraphAgentTest, ASecondAgentOnTheSameObjectStaysOff) {
    // The object is built by hand because it needs two agents. Both name the same never-ending
    // graph, so a second running agent would show as a second "long start".
    WriteGraph("long", {{"root", Leaf("long", -1)}});
    obj = world->Build(json{{"name", "Twice"},
                            {"components",
                             {{{"type", "GraphAgent"}, {"graph", {{"$asset", "graphs/long.json"}}}},
                              {{"type", "GraphAgent"}, {"graph", {{"$asset", "graphs/long.json"}}}}}}});
    EXPECT_EQ(Tick(), (Lines{"long start"}));
    EXPECT_FALSE(obj->GetComponents<engine::GraphAgent>()[1]->Enabled());
}

TEST_F(GraphAgentTest, WaitCountsGameTimeAndStallsAtTimeScaleZero) {
    WriteGraph(
        "wait",
        {{"root", {{"node", "sequence"}, {"children", {{{"node", "wait"}, {"seconds", 0.5}}, Instant("after")}}}}});
    engine::GraphAgent* agent = Spawn("wait");
    Tick();
    // At scale 0 a frame adds no game time, so a hundred of them bring the wait no closer to its
    // end and the count below still starts from zero.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Tick(), Lines{});
    engine::Time::SetTimeScale(2);
    // 0.5 s at twice the speed: 0.04 s a frame, so 13 frames (0.52 s) pass before it is over.
    int frames = 0;
    // TakeTrace empties the log on each check, and the check comes before the step, so the count
    // includes the step that started "after". After 12 steps 0.48 s have passed, after 13 it is
    // 0.52 s. The cap of 100 ends the loop if the leaf never starts.
    while (TakeTrace().empty() && frames < 100) {
        world->Step();
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    // Running and not Waiting: "after" has already succeeded in its start, and the sequence acts
    // on that in the next tick.
    EXPECT_EQ(Top(*agent), NodeStatus::Running);
}

TEST_F(GraphAgentTest, WaitRangeDrawsWithinItsBounds) {
    WriteGraph("range",
               {{"root",
                 {{"node", "sequence"}, {"children", {{{"node", "wait"}, {"range", {0.2, 0.3}}}, Instant("after")}}}}});
    Spawn("range");
    Tick();
    int frames = 0;
    while (TakeTrace().empty() && frames < 100) {
        world->Step();
        ++frames;
    }
    // At 0.02 s a frame, 0.2 s is 10 frames and 0.3 s is 15; the upper bound allows one frame
    // more.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 16);
}

// The rule the game's "run every child" flow node follows, checked on a composite written the
// way the game writes one, beside the runtime's sequence and selector.
struct CompositeCase {
    const char* name;
    const char* node;
    std::vector<json> children;
    // Status of the tested node after each tick. Its length sets how many ticks run, and it must
    // not be empty, since the last entry is also the expected graph status.
    std::vector<NodeStatus> perTick;
    // Read with the same index as perTick, so it needs an entry for each tick; an empty entry is a
    // tick in which no leaf logs anything.
    std::vector<Lines> tracePerTick;
};

class CompositeTable : public GraphFixture, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeTable, StatusAndStartsPerTick) {
    const CompositeCase& c = GetParam();
    WriteGraph("c", {{"root", {{"node", c.node}, {"children", c.children}}}});
    engine::GraphAgent* agent = Spawn("c");
    for (size_t tick = 0; tick < c.perTick.size(); ++tick) {
        Lines trace = Tick();
        // The test composite logs its own start, which the runtime's sequence and selector do not.
        // Dropping that line lets the rows list leaf lines alone.
        std::erase(trace, std::string("continue start"));
        EXPECT_EQ(trace, c.tracePerTick[tick]) << "tick " << tick;
        EXPECT_EQ(Top(*agent), c.perTick[tick]) << "tick " << tick;
    }
    EXPECT_EQ(agent->GraphStatus(), c.perTick.back());
}

// W marks a composite held up by a child that is still going. R marks one whose child finished in
// its start, so that it moves on in the next tick.
const NodeStatus S = NodeStatus::Success, F = NodeStatus::Failure, R = NodeStatus::Running, W = NodeStatus::Waiting;

// After b fails, test-continue still starts c and succeeds on the fourth tick, while sequence
// fails on the third and never starts c. In ContinueRunningChild the third "a update" finishes a,
// so b starts in that tick and the status turns from W to R. In SelectorStopsAtSuccess b finishes
// in an update, so the selector succeeds in that same tick. With no children, test-continue and
// sequence succeed and selector fails.
INSTANTIATE_TEST_SUITE_P(Graph, CompositeTable,
                         ::testing::Values(CompositeCase{"ContinueEmpty", "test-continue", {}, {S}, {{}}},
                                           CompositeCase{"ContinueInstant",
                                                         "test-continue",
                                                         {Instant("a"), Instant("b", "Failure"), Instant("c")},
                                                         {R, R, R, S},
                                                         {{"a start"}, {"b start"}, {"c start"}, {}}},
                                           CompositeCase{
                                               "ContinueRunningChild",
                                               "test-continue",
                                               {Leaf("a", 2), Instant("b")},
                                               {W, W, W, R, S},
                                               {{"a start"}, {"a update"}, {"a update"}, {"a update", "b start"}, {}}},
                                           CompositeCase{"SequenceStopsAtFailure",
                                                         "sequence",
                                                         {Instant("a"), Instant("b", "Failure"), Instant("c")},
                                                         {R, R, F},
                                                         {{"a start"}, {"b start"}, {}}},
                                           CompositeCase{"SequenceEmpty", "sequence", {}, {S}, {{}}},
                                           CompositeCase{"SelectorStopsAtSuccess",
                                                         "selector",
                                                         {Instant("a", "Failure"), Leaf("b", 1), Instant("c")},
                                                         {R, W, W, S},
                                                         {{"a start"}, {"b start"}, {"b update"}, {"b update"}}},
                                           CompositeCase{"SelectorEmpty", "selector", {}, {F}, {{}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphAgentTest, DisablingInsideAStartRunsNothingMoreAndEndsTheRunningNodes) {
    // The guard would start X in the same call, right after its condition disables the graph.
    WriteGraph("choose", {{"variables", {{{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}}}},
                          {"root",
                           {{"node", "test-continue"},
                            {"children",
                             {Leaf("A"),
                              {{"node", "guard"},
                               {"condition", {{"node", "test-choosing"}, {"links", {{"NPC", "NPC"}}}}},
                               {"child", Instant("X")}}}}}}});
    engine::GraphAgent* agent = Spawn("choose");
    EXPECT_EQ(Tick(), (Lines{"continue start", "A start"}));
    // A finishes, the composite starts the guard, and the guard's condition disables the agent. A
    // gets no end line because it had already finished; the composite was still running and is
    // ended.
    EXPECT_EQ(Tick(), (Lines{"A update", "choose activity", "continue end"}));
    EXPECT_FALSE(agent->Enabled());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tick(), Lines{});

    // Enabled again: from the root on the next tick, with fresh node state (child 0 again).
    agent->Enable();
    // Enable itself starts no node; the run begins with the next tick.
    EXPECT_EQ(TakeTrace(), Lines{});
    EXPECT_EQ(Tick(), (Lines{"continue start", "A start"}));
    EXPECT_EQ(Tick(), (Lines{"A update", "choose activity", "continue end"}));
    EXPECT_EQ(obj->GetComponent<TestNpc>()->chosen, 2);
}

TEST_F(GraphAgentTest, ChooseActivityNodeSwitchesTheGraphOffAndItsUpdateNeverComes) {
    WriteGraph("npc", {{"variables", {{{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}}}},
                       {"root",
                        {{"node", "repeat"},
                         {"child",
                          {{"node", "sequence"},
                           {"children", {Leaf("walk"), {{"node", "test-choose"}, {"links", {{"NPC", "NPC"}}}}}}}}}}});
    engine::GraphAgent* agent = Spawn("npc");
    EXPECT_EQ(Tick(), (Lines{"walk start"}));
    // The choosing node turns the agent off from within its start, so the sequence gets no further
    // and repeat does not begin another round.
    EXPECT_EQ(Tick(), (Lines{"walk update", "choose activity"}));
    EXPECT_EQ(Tick(), Lines{});
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Idle);

    // The activity ends and hands back in the same call: enabling twice or off and on again in
    // one call all come to one restart on the next tick, or none when it ends switched off.
    agent->Enable();
    // Takes back the restart that was just asked for, so the next tick is silent. The two Enable
    // calls that follow ask for one restart, not two.
    agent->Disable();
    EXPECT_EQ(Tick(), Lines{});
    agent->Enable();
    agent->Enable();
    EXPECT_EQ(Tick(), (Lines{"walk start"}));
}

TEST_F(GraphAgentTest, EnableWhileRunningEndsTheRunAndRestartsNextTick) {
    WriteGraph("long", {{"root", Leaf("long", -1)}});
    engine::GraphAgent* agent = Spawn("long");
    EXPECT_EQ(Tick(), (Lines{"long start"}));
    EXPECT_EQ(Tick(), (Lines{"long update"}));
    agent->Enable();
    // Read without a Tick: the old run ends inside the Enable call itself, while the new one waits
    // for the next tick.
    EXPECT_EQ(TakeTrace(), (Lines{"long end"}));
    EXPECT_EQ(Tick(), (Lines{"long start"}));
}

// A node whose End switches its own agent off stops the graph again from inside the stop: every
// node still ends once, whatever way the run was stopped.
TEST_F(GraphAgentTest, AnEndThatSwitchesTheAgentOffEndsItsParentOnce) {
    WriteGraph(
        "off",
        {{"root",
          {{"node", "test-continue"},
           {"children", {{{"node", "test-leaf"}, {"tag", "walk"}, {"updates", -1}, {"switchOffOnEnd", true}}}}}}});
    // Two ways to stop a run in progress. Each ends the walk, whose End disables the agent in the
    // middle of the call, and the checks below want it to remain off afterwards.
    const std::function<void(engine::GraphAgent&)> stops[] = {
        [](engine::GraphAgent& a) { a.Enable(); },
        [](engine::GraphAgent& a) { a.SetGraph(a.graph); },
    };
    for (size_t i = 0; i < std::size(stops); ++i) {
        SCOPED_TRACE(i);
        engine::GraphAgent* agent = Spawn("off");
        EXPECT_EQ(Tick(), (Lines{"continue start", "walk start"}));
        stops[i](*agent);
        // The child ends before its parent. A second "continue end" would mean that the nested
        // stop had ended the same nodes again.
        EXPECT_EQ(TakeTrace(), (Lines{"walk end", "continue end"}));
        EXPECT_FALSE(agent->Enabled());
        EXPECT_EQ(Tick(), Lines{});
        // Takes this round's object out of play before the next round spawns again.
        obj->SetActive(false);
    }
}

TEST_F(GraphAgentTest, DeactivatingTheObjectEndsRunningNodes) {
    WriteGraph("long", {{"root", Leaf("long", -1)}});
    Spawn("long");
    Tick();
    obj->SetActive(false);
    EXPECT_EQ(TakeTrace(), (Lines{"long end"}));
    EXPECT_EQ(Tick(), Lines{});
    obj->SetActive(true);
    // A start and not an update: reactivating begins a new run from the root instead of resuming
    // the old one.
    EXPECT_EQ(Tick(), (Lines{"long start"}));
}

TEST_F(GraphAgentTest, CodeWritesWanderingPointsByNameWithATypeCheck) {
    WriteGraph("wander", {{"variables",
                           {{{"name", "Wandering Points"}, {"type", "TestWanderingPoints"}},
                            {{"name", "Position"}, {"type", "vector"}},
                            {{"name", "Count"}, {"type", "int"}, {"value", 3}}}},
                          {"root",
                           {{"node", "test-random-point"},
                            {"links", {{"WanderingPoints", "Wandering Points"}, {"Position", "Position"}}}}}});
    engine::GraphAgent* agent = Spawn("wander");
    engine::Blackboard& board = agent->GetBlackboard();

    // Four refusals follow: an int for a reference, a component of another type, a float for an
    // int, which is not rounded, and a name that differs from the variable's by its final "s".
    EXPECT_FALSE(board.Set("Wandering Points", 3));
    EXPECT_FALSE(board.Set("Wandering Points", obj->GetComponent<TestNpc>()));
    EXPECT_FALSE(board.Set("Count", 2.5f));
    EXPECT_FALSE(board.Set("Wandering Point", obj->GetComponent<TestWanderingPoints>()));
    EXPECT_EQ(board.Get("Wandering Points")->ref.Get(), nullptr);
    ASSERT_TRUE(board.Set("Wandering Points", obj->GetComponent<TestWanderingPoints>()));
    EXPECT_TRUE(board.Set("Count", 4));

    Tick();
    ExpectNear(board.Get("Position")->vector, {1, 0, 2});
    EXPECT_EQ(board.Get("Count")->whole, 4);
}

TEST_F(GraphAgentTest, BlackboardSurvivesARestartAndSelfBindingsFillIn) {
    WriteGraph("self", {{"variables",
                         {{{"name", "Me"}, {"type", "object"}, {"bind", "self"}},
                          {{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}},
                          {{"name", "Flag"}, {"type", "bool"}}}},
                        {"root", Leaf("x", -1)}});
    engine::GraphAgent* agent = Spawn("self");
    engine::Blackboard& board = agent->GetBlackboard();
    // Both bindings are filled before the first tick. "self" gives the object itself for type
    // "object" and that object's matching component for a component type.
    EXPECT_EQ(board.Get("Me")->ref.Get(), obj);
    EXPECT_EQ(board.Get("NPC")->ref.Get(), obj->GetComponent<TestNpc>());
    ASSERT_TRUE(board.Set("Flag", true));
    Tick();
    // Restarts the running graph; the flag that code wrote must still be set after it.
    agent->Enable();
    Tick();
    EXPECT_TRUE(board.Get("Flag")->flag);
}

TEST_F(GraphAgentTest, OnEventStoresTheMessageAndGoesOnNextTick) {
    WriteGraph("events", {{"variables",
                           {{{"name", "Kind"}, {"type", "int"}, {"value", 0}},
                            {{"name", "Ready"}, {"type", "bool"}, {"value", false}},
                            {{"name", "Sent"}, {"type", "int"}, {"value", 7}}}},
                          {"root",
                           {{"node", "sequence"},
                            {"children",
                             {{{"node", "on-event"},
                               {"event", "Quest"},
                               {"links", {{"A", "Kind"}, {"B", "Ready"}}},
                               {"child", Instant("heard")}},
                              {{"node", "send-event"}, {"event", "Echo"}, {"links", {{"A", "Sent"}}}}}}}}});
    engine::GraphAgent* agent = Spawn("events");
    std::vector<int64_t> echoes;
    engine::GraphEvents::Get().Listen("Echo",
                                      [&](const engine::GraphEvents::Message& m) { echoes.push_back(m.at(0).whole); });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tick(), Lines{});
    // The node listens only while it waits: one listener here, and none once it has gone on to its
    // child.
    EXPECT_EQ(engine::GraphEvents::Get().Listeners("Quest"), 1);

    engine::GraphValue kind, wrong;
    kind.type = engine::GraphTraits<int>::Type();
    kind.whole = 2;
    wrong.type = engine::GraphTraits<float>::Type();  // not a bool: "Ready" is left alone
    wrong.number = 1;
    engine::GraphEvents::Get().Send("Quest", {kind, wrong});
    EXPECT_EQ(TakeTrace(), Lines{});  // nothing runs inside the sender's call
    // Arguments go to the links by position, the first to A and the second to B, and are stored
    // inside Send. Each is checked on its own: the mismatched second one does not keep the first
    // from being stored.
    EXPECT_EQ(agent->GetBlackboard().Get("Kind")->whole, 2);
    EXPECT_FALSE(agent->GetBlackboard().Get("Ready")->flag);

    EXPECT_EQ(Tick(), (Lines{"heard start"}));
    EXPECT_EQ(engine::GraphEvents::Get().Listeners("Quest"), 0);
    Tick();  // on-event succeeds; the sequence sends
    EXPECT_EQ(echoes, std::vector<int64_t>{7});
}

TEST_F(GraphAgentTest, InspectorViewShowsNodeStatusesAndValues) {
    WriteGraph("view",
               {{"variables",
                 {{{"name", "Speed"}, {"type", "float"}, {"value", 1.5}},
                  {{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}}}},
                {"root", {{"node", "sequence"}, {"name", "Walk about"}, {"children", {Leaf("a", -1), Instant("b")}}}}});
    engine::GraphAgent* agent = Spawn("view");
    Tick();
    const engine::GraphView view = agent->View();
    EXPECT_EQ(view.graph, "graphs/view.json");
    EXPECT_TRUE(view.enabled);
    // A flat list, parents before children: the root at depth 0, the sequence, then its two leaves
    // in order.
    ASSERT_EQ(view.nodes.size(), 4u);
    EXPECT_EQ(view.nodes[0].label, "Root");
    EXPECT_EQ(view.nodes[0].status, NodeStatus::Waiting);
    EXPECT_EQ(view.nodes[1].label, "Walk about");
    EXPECT_EQ(view.nodes[1].depth, 1);
    EXPECT_EQ(view.nodes[1].status, NodeStatus::Waiting);
    // This leaf has no "name", so the view falls back to a label for its type.
    EXPECT_EQ(view.nodes[2].label, "Scripted Leaf");
    EXPECT_EQ(view.nodes[2].status, NodeStatus::Running);
    EXPECT_EQ(view.nodes[3].status, NodeStatus::Idle);
    ASSERT_EQ(view.variables.size(), 2u);
    EXPECT_EQ(view.variables[0].value, "1.5");
    EXPECT_EQ(view.variables[1].type, "TestNpc");
    EXPECT_EQ(view.variables[1].value, "Sister (TestNpc)");
}

}  // namespace
}  // namespace test
