/*
 * Checks when a guard asks its condition and how Compare judges two values. The graph tests write
 * a small JSON graph, spawn an agent on it and step it with Tick, which hands back the lines the
 * scripted nodes logged in that step. Tests change blackboard values between ticks, so the lines
 * show the exact tick at which a change takes effect. A table covers Compare's operators, and one
 * test calls CompareGraphValues directly, with no graph.
 */
#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "engine/graph/CompareCondition.h"

namespace test {
namespace {

using engine::NodeStatus;
using nlohmann::json;

// With -1 updates the leaf stays running however often it is ticked, so a "walk end" line can only
// come from outside: an aborting guard or a stopped graph.
json Walk() { return {{"type", "ScriptedLeaf"}, {"tag", "walk"}, {"updates", -1}}; }
// Succeeds in its start, so it logs a start line but no update or end line. The parent acts on
// that result a tick later.
json Instant(const std::string& tag) { return {{"type", "ScriptedLeaf"}, {"tag", tag}, {"startResult", "Success"}}; }
json Flag(const std::string& variable) { return {{"type", "FlagCondition"}, {"links", {{"Flag", variable}}}}; }

class GuardTest : public GraphFixture {};

// selector [guard(recheck, Hungry) [walk], idle]: the walk runs while the pet is hungry and is
// called off the tick the flag turns, before its update, and the selector goes on at once.
TEST_F(GuardTest, ARecheckingGuardAbortsTheWalkTheTickItsConditionTurnsFalse) {
    WriteGraph("pet", {{"variables", {{{"name", "Hungry"}, {"type", "bool"}, {"value", true}}}},
                       {"root",
                        {{"type", "Selector"},
                         {"children",
                          {{{"type", "Guard"}, {"recheck", true}, {"condition", Flag("Hungry")}, {"child", Walk()}},
                           Instant("idle")}}}}});
    engine::GraphAgent* agent = Spawn("pet");
    EXPECT_EQ(Tick(), (Lines{"walk start"}));
    EXPECT_EQ(Tick(), (Lines{"walk update"}));
    EXPECT_EQ(Tick(), (Lines{"walk update"}));
    ASSERT_TRUE(agent->GetBlackboard().Set("Hungry", false));
    // The guard's failure, the end of the walk and the selector's move to its next child all fall
    // in one tick. The selector's own success follows in the next, which logs nothing.
    EXPECT_EQ(Tick(), (Lines{"walk end", "idle start"}));
    // The root's first child is the selector, whose first child is the guard. A guard lists its
    // condition as child 0 and the guarded node as child 1, so the Idle check below is about the
    // walk.
    const auto& guard = *agent->Root()->Children()[0]->Children()[0];
    EXPECT_EQ(guard.Status(), NodeStatus::Failure);
    EXPECT_EQ(guard.Children()[1]->Status(), NodeStatus::Idle);
    EXPECT_EQ(Tick(), Lines{});
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Success);
}

// Without "recheck" the guard asks once: the walk goes on after the flag turned.
TEST_F(GuardTest, AGuardWithoutRecheckAsksOnlyAtItsStart) {
    WriteGraph("once", {{"variables", {{{"name", "Hungry"}, {"type", "bool"}, {"value", true}}}},
                        {"root", {{"type", "Guard"}, {"condition", Flag("Hungry")}, {"child", Walk()}}}});
    engine::GraphAgent* agent = Spawn("once");
    EXPECT_EQ(Tick(), (Lines{"walk start"}));
    ASSERT_TRUE(agent->GetBlackboard().Set("Hungry", false));
    EXPECT_EQ(Tick(), (Lines{"walk update"}));
    EXPECT_EQ(Top(*agent), NodeStatus::Waiting);
}

// The outer of two rechecking guards is asked first and calls off the whole chain below it,
// deepest first; an inverted guard aborts when its condition starts to hold.
TEST_F(GuardTest, NestedGuardsAreAskedFromTheRootDown) {
    // Starts with Scared false, which the inversion turns into a pass, so the walk may run until
    // Scared becomes true.
    const json inner = {
        {"type", "Guard"}, {"recheck", true}, {"invert", true}, {"condition", Flag("Scared")}, {"child", Walk()}};
    const json outer = {{"type", "Guard"},
                        {"recheck", true},
                        {"condition", Flag("Outer")},
                        {"child", {{"type", "ContinueLike"}, {"children", json::array({inner})}}}};
    WriteGraph("nested", {{"variables",
                           {{{"name", "Outer"}, {"type", "bool"}, {"value", true}},
                            {{"name", "Scared"}, {"type", "bool"}, {"value", false}}}},
                          {"root", outer}});
    engine::GraphAgent* agent = Spawn("nested");
    EXPECT_EQ(Tick(), (Lines{"continue start", "walk start"}));
    EXPECT_EQ(Tick(), (Lines{"walk update"}));
    engine::Blackboard& board = agent->GetBlackboard();
    // Both guards now have a reason to abort in the same tick. If the inner one were asked first,
    // the composite would finish by itself and succeed, as the second half shows; "continue end"
    // and the Failure prove that the outer one came first.
    ASSERT_TRUE(board.Set("Scared", true));
    ASSERT_TRUE(board.Set("Outer", false));
    EXPECT_EQ(Tick(), (Lines{"walk end", "continue end"}));
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Failure);

    // The inner guard alone: it fails and the "run every child" composite above it succeeds.
    ASSERT_TRUE(board.Set("Outer", true));
    ASSERT_TRUE(board.Set("Scared", false));
    // The graph has finished, so it must be started over. The blackboard keeps its values across a
    // restart, which is why both flags are put back first.
    agent->Enable();
    EXPECT_EQ(Tick(), (Lines{"continue start", "walk start"}));
    ASSERT_TRUE(board.Set("Scared", true));
    // No "continue end" here: the composite ran out of children and finished by itself, and its
    // end line is logged when it is cut short.
    EXPECT_EQ(Tick(), (Lines{"walk end"}));
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Success);
}

// A condition that switches the graph off while the guard re-asks it stops the tick there: the
// walk ends once and nothing else runs.
TEST_F(GuardTest, ARecheckThatSwitchesTheGraphOffRunsNothingMore) {
    WriteGraph("off", {{"variables", {{{"name", "Go"}, {"type", "bool"}, {"value", true}}}},
                       {"root",
                        {{"type", "Selector"},
                         {"children",
                          {{{"type", "Guard"},
                            {"recheck", true},
                            {"condition", {{"type", "SwitchingCondition"}, {"links", {{"Flag", "Go"}}}}},
                            {"child", Walk()}},
                           Instant("idle")}}}}});
    engine::GraphAgent* agent = Spawn("off");
    EXPECT_EQ(Tick(), (Lines{"walk start"}));
    ASSERT_TRUE(agent->GetBlackboard().Set("Go", false));
    // The condition disables the agent while the guard is still asking it. A guard that merely
    // failed would let the selector start "idle" in this same tick, as in the first guard test.
    EXPECT_EQ(Tick(), (Lines{"walk end"}));
    EXPECT_FALSE(agent->Enabled());
    EXPECT_EQ(agent->GraphStatus(), NodeStatus::Idle);
    EXPECT_EQ(agent->Root()->Children()[0]->Children()[0]->Status(), NodeStatus::Idle);
    EXPECT_EQ(Tick(), Lines{});
}

// ---- Compare ----

ENGINE_ENUM(TestHunger, int, Full, Peckish, Starving)
const bool kHungerRegistered = (engine::RegisterGraphEnum(engine::EnumTableFor<TestHunger>()), true);

// One row of the table. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct CompareCase {
    const char* name;
    json variable;  // {"type", "value"}
    const char* op;
    json value;
    bool holds;
};

class CompareTable : public GraphFixture, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTable, HoldsAsTheOpSays) {
    ASSERT_TRUE(kHungerRegistered);
    const CompareCase& c = GetParam();
    json variable = c.variable;
    // GetParam returns a const row, so the name is added to a copy. It must match the "X" that the
    // Compare link refers to.
    variable["name"] = "X";
    WriteGraph("cmp",
               {{"variables", {variable}},
                {"root", {{"type", "Compare"}, {"links", {{"Variable", "X"}}}, {"op", c.op}, {"value", c.value}}}});
    engine::GraphAgent* agent = Spawn("cmp");
    Tick();
    EXPECT_EQ(agent->GraphStatus(), c.holds ? NodeStatus::Success : NodeStatus::Failure);
}

json Var(const char* type, json value) { return {{"type", type}, {"value", std::move(value)}}; }

// The edges matter most: 4 < 4 fails while 4 <= 4 holds. TestHunger counts from 0, so Starving (2)
// is greater than Peckish (1), and Full (0) is less than the plain number 1. The float rows use
// 0.25, 0.5 and 1.5, which binary floats hold exactly, so no result depends on rounding.
INSTANTIATE_TEST_SUITE_P(
    Graph, CompareTable,
    ::testing::Values(CompareCase{"BoolEqual", Var("bool", true), "Equal", true, true},
                      CompareCase{"BoolNotEqual", Var("bool", true), "NotEqual", true, false},
                      CompareCase{"IntEqual", Var("int", 3), "Equal", 3, true},
                      CompareCase{"IntNotEqual", Var("int", 3), "NotEqual", 4, true},
                      CompareCase{"IntLess", Var("int", 3), "Less", 4, true},
                      CompareCase{"IntLessAtTheEdge", Var("int", 4), "Less", 4, false},
                      CompareCase{"IntLessOrEqual", Var("int", 4), "LessOrEqual", 4, true},
                      CompareCase{"IntGreater", Var("int", -2), "Greater", -3, true},
                      CompareCase{"IntGreaterOrEqual", Var("int", -3), "GreaterOrEqual", -2, false},
                      CompareCase{"FloatLess", Var("float", 0.25), "Less", 0.5, true},
                      CompareCase{"FloatGreater", Var("float", 0.25), "Greater", 0.5, false},
                      CompareCase{"FloatEqual", Var("float", 1.5), "Equal", 1.5, true},
                      CompareCase{"EnumEqualByName", Var("TestHunger", "Peckish"), "Equal", "Peckish", true},
                      CompareCase{"EnumGreaterByValue", Var("TestHunger", "Starving"), "Greater", "Peckish", true},
                      CompareCase{"EnumLessByNumber", Var("TestHunger", "Full"), "Less", 1, true},
                      CompareCase{"VectorEqual", Var("vector", {1, 0, 2}), "Equal", {1, 0, 2}, true},
                      CompareCase{"VectorNotEqual", Var("vector", {1, 0, 2}), "NotEqual", {1, 0, 2.5}, true},
                      CompareCase{"UnsetReferenceIsNone", {{"type", "TestWanderingPoints"}}, "Equal", nullptr, true},
                      CompareCase{
                          "UnsetReferenceIsNotSet", {{"type", "TestWanderingPoints"}}, "NotEqual", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

class CompareTest : public GraphFixture {};

// Against another variable; a reference bound to self is set; a condition re-asked follows the
// values as code writes them.
TEST_F(CompareTest, ComparesWithAnotherVariableAndFollowsWrites) {
    // A round passes the NPC check, asks whether Eaten is below Needed, logs "eat start" and then
    // waits. The guard has no recheck; it asks anew because Repeat starts it again.
    WriteGraph("two",
               {{"variables",
                 {{{"name", "Eaten"}, {"type", "int"}, {"value", 1}},
                  {{"name", "Needed"}, {"type", "int"}, {"value", 3}},
                  {{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}}}},
                {"root",
                 {{"type", "Repeat"},
                  {"child",
                   {{"type", "Sequence"},
                    {"children",
                     {{{"type", "Compare"}, {"links", {{"Variable", "NPC"}}}, {"op", "NotEqual"}, {"value", nullptr}},
                      {{"type", "Guard"},
                       {"condition",
                        {{"type", "Compare"}, {"links", {{"Variable", "Eaten"}, {"Other", "Needed"}}}, {"op", "Less"}}},
                       {"child", Instant("eat")}},
                      {{"type", "Wait"}, {"seconds", 0.02}}}}}}}}});
    engine::GraphAgent* agent = Spawn("two");
    std::vector<std::string> all;
    for (int i = 0; i < 6; ++i) {
        for (auto& line : Tick()) all.push_back(line);
    }
    EXPECT_FALSE(all.empty());
    for (const auto& line : all) EXPECT_EQ(line, "eat start");
    // 3 < 3 does not hold, so from here on the guard fails before its child can start.
    ASSERT_TRUE(agent->GetBlackboard().Set("Eaten", 3));
    Tick();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Tick(), Lines{}) << i;
}

TEST(CompareValuesTest, OrderedKindsAndIdentity) {
    engine::GraphValue a, b;
    // Neither reference is set, so both point at nothing and count as equal. References have
    // identity but no order, so Less is false.
    a.type = b.type = engine::GraphTraits<engine::SceneObject>::Type();
    EXPECT_TRUE(engine::CompareGraphValues(a, engine::CompareOp::Equal, b));
    EXPECT_FALSE(engine::CompareGraphValues(a, engine::CompareOp::Less, b));
    engine::GraphValue i, f;
    i.type = engine::GraphTraits<int>::Type();
    f.type = engine::GraphTraits<float>::Type();
    // Values of different kinds never compare.
    EXPECT_FALSE(engine::CompareGraphValues(i, engine::CompareOp::Equal, f));
    // NotEqual is not the opposite of Equal here: for an int against a float both answers are
    // false.
    EXPECT_FALSE(engine::CompareGraphValues(i, engine::CompareOp::NotEqual, f));
}

}  // namespace
}  // namespace test
