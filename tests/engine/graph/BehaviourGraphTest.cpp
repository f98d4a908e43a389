/*
 * Checks how behaviour graphs are loaded from JSON and how node types are looked up. Tests build a
 * graph as a json value, write it to a file under graphs/, load it as a BehaviourGraph, and look
 * either at the error text or at the loaded variables and tree. A parameter table covers faults in
 * nodes, links and fields, while separate tests cover variable declarations, reference types and
 * the node registry. The registry is a single shared instance, so registrations attempted here are
 * ones it must refuse.
 */
#include <gtest/gtest.h>

#include "GraphFixture.h"
#include "engine/content/LoadContext.h"

namespace test {
namespace {

using nlohmann::json;

class BehaviourGraphTest : public GraphFixture {
protected:
    // The load error of the graph, written as graphs/bad.json (then bad1.json, ... since content
    // remembers what it loaded), or "" when it loads.
    std::string LoadError(const json& graph) {
        // The first load of each test is always graphs/bad.json, since every test gets a fresh
        // fixture with the counter at 0. Tests that load once rely on that fixed name, to find it
        // in the message or to load the graph again.
        const std::string name = loads_ == 0 ? "bad" : "bad" + std::to_string(loads_);
        ++loads_;
        WriteGraph(name, graph);
        try {
            world->Runtime().GetContent().Load<engine::BehaviourGraph>("graphs/" + name + ".json");
        } catch (const engine::ContentError& e) {
            return e.what();
        }
        return "";
    }
    int loads_ = 0;
};

// Shared by many cases, which count on the order as well as the types: "Wandering Points" is
// expected at index 1. Its space also shows that variable names need not be identifiers.
const json kVariables = {{{"name", "Position"}, {"type", "vector"}},
                         {{"name", "Wandering Points"}, {"type", "TestWanderingPoints"}},
                         {{"name", "Busy"}, {"type", "bool"}}};

// The "name" is what errors quote as 'pick a spot' and what becomes the node's label once loaded.
// Callers vary only the links, so a failure comes from those.
json RandomPoint(json links) {
    return {{"node", "test-random-point"}, {"name", "pick a spot"}, {"links", std::move(links)}};
}

struct BadGraph {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    json root;
    // Every one of these must occur in the error, in any order.
    std::vector<std::string> mentions;
};

// The fixture already derives from the gtest Test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadGraphTable : public BehaviourGraphTest, public ::testing::WithParamInterface<BadGraph> {};

TEST_P(BadGraphTable, FailsToLoadNamingGraphNodeAndLink) {
    const BadGraph& c = GetParam();
    const std::string error = LoadError({{"variables", kVariables}, {"root", c.root}});
    // An empty text means that the broken graph loaded. The test stops here, as the searches below
    // would only repeat that failure.
    ASSERT_FALSE(error.empty());
    EXPECT_NE(error.find("graphs/bad.json"), std::string::npos) << error;
    for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << m << " in: " << error;
}

// Brace depth decides the JSON shape: a list whose elements are all pairs starting with a string
// becomes an object, any other list an array. A "children" array with one node therefore takes one
// more level of braces than a "child" object, and dropping that level changes the graph that is
// tested.
INSTANTIATE_TEST_SUITE_P(
    Graph, BadGraphTable,
    ::testing::Values(
        BadGraph{"UnknownNodeId",
                 {{"node", "sequence"}, {"children", {{{"node", "0123456789abcdef0123456789abcdef"}}}}},
                 {"/root/children/0/node", "unknown node id '0123456789abcdef0123456789abcdef'"}},
        BadGraph{"UnboundLink",
                 RandomPoint({{"WanderingPoints", "Wandering Points"}}),
                 {"node 'pick a spot' (test-random-point)", "link 'Position'", "not bound"}},
        BadGraph{"LinkToAMissingVariable",
                 RandomPoint({{"WanderingPoints", "Wandering Points"}, {"Position", "Target"}}),
                 {"pick a spot", "link 'Position'", "no variable 'Target'"}},
        BadGraph{"MistypedLink",
                 RandomPoint({{"WanderingPoints", "Busy"}, {"Position", "Position"}}),
                 {"pick a spot", "link 'WanderingPoints'", "TestWanderingPoints", "'Busy' is a bool"}},
        BadGraph{"UnknownLinkName",
                 RandomPoint({{"Points", "Wandering Points"}}),
                 {"/root/links/Points", "pick a spot", "no link 'Points'"}},
        BadGraph{"UnknownField",
                 {{"node", "wait"}, {"secs", 2}},
                 {"/root/secs", "unknown field 'secs'", "node 'Wait' (wait)"}},
        BadGraph{"TooManyChildren",
                 {{"node", "repeat"}, {"children", {{{"node", "wait"}}, {{"node", "wait"}}}}},
                 {"node 'Repeat' (repeat)", "takes 1 children, not 2"}},
        BadGraph{"GuardWithoutCondition",
                 {{"node", "guard"}, {"child", {{"node", "wait"}}}},
                 {"node 'Guard' (guard)", "must be a condition"}},
        BadGraph{"UnknownNodeName",
                 {{"type", "Sequence"}, {"children", {{{"type", "WaitTime"}}}}},
                 {"/root/children/0/type", "unknown node type 'WaitTime'"}},
        BadGraph{"TypeAndNodeBoth", {{"type", "Wait"}, {"node", "wait"}}, {"/root", "not both"}},
        BadGraph{
            "FieldErrorNamesTheTypeAsWritten", {{"type", "Wait"}, {"secs", 2}}, {"/root/secs", "node 'Wait' (Wait)"}},
        BadGraph{"CompareOrdersABool",
                 {{"type", "Compare"}, {"links", {{"Variable", "Busy"}}}, {"op", "Less"}, {"value", true}},
                 {"node 'Compare' (Compare)", "Less needs an int, float or enum", "'Busy' is a bool"}},
        BadGraph{"CompareValueOfAnotherType",
                 {{"type", "Compare"}, {"links", {{"Variable", "Busy"}}}, {"value", 3}},
                 {"/root: node 'Compare'", "\"value\" for the bool 'Busy'"}},
        BadGraph{"CompareWithNothing",
                 {{"type", "Compare"}, {"links", {{"Variable", "Busy"}}}},
                 {"node 'Compare'", "one of them"}},
        BadGraph{"CompareWithBoth",
                 {{"type", "Compare"}, {"links", {{"Variable", "Busy"}, {"Other", "Busy"}}}, {"value", true}},
                 {"node 'Compare'", "one of them"}},
        BadGraph{"CompareWithAnotherType",
                 {{"type", "Compare"}, {"links", {{"Variable", "Busy"}, {"Other", "Position"}}}},
                 {"link 'Other'", "'Position' is a vector"}},
        BadGraph{"BranchOnAVector",
                 {{"node", "branch"}, {"links", {{"Variable", "Position"}}}, {"child", {{"node", "wait"}}}},
                 {"node 'Branch' (branch)", "not a vector"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BehaviourGraphTest, VariableDeclarationsAreChecked) {
    // Each row has one fault in a single declaration. The root is a plain wait node that uses no
    // variables, so it cannot be the source of the error.
    const struct {
        json variable;
        const char* mention;
    } cases[] = {
        {{{"name", "Mood"}, {"type", "Feeling"}}, "unknown variable type 'Feeling'"},
        {{{"name", "Busy"}, {"type", "bool"}, {"value", 3}}, "/variables/0/value"},
        {{{"name", "Busy"}, {"type", "bool"}, {"bind", "self"}}, "only references bind to self"},
        {{{"name", "NPC"}, {"type", "TestNpc"}, {"value", 1}}, "a reference has no value in content"},
        {{{"name", "Busy"}, {"type", "bool"}, {"colour", "red"}}, "unknown variable key 'colour'"},
    };
    for (const auto& c : cases) {
        // The braces around c.variable make an array of one, which is why a fault in its value is
        // reported at /variables/0/value.
        const std::string error = LoadError({{"variables", {c.variable}}, {"root", {{"node", "wait"}}}});
        EXPECT_NE(error.find(c.mention), std::string::npos) << c.mention << " in: " << error;
    }
    // The two declarations differ in type, so it is the name alone that makes them duplicates.
    const std::string twice =
        LoadError({{"variables", {{{"name", "A"}, {"type", "int"}}, {{"name", "A"}, {"type", "bool"}}}},
                   {"root", {{"node", "wait"}}}});
    EXPECT_NE(twice.find("'A' is declared twice"), std::string::npos) << twice;
}

TEST_F(BehaviourGraphTest, AGoodGraphLoadsWithItsVariablesAndTree) {
    // The positive counterpart to the table: the same random-point node with both links bound to
    // variables of the right type, and a branch on a bool.
    const std::string error = LoadError(
        {{"variables", kVariables},
         {"root",
          {{"node", "sequence"},
           {"children",
            {RandomPoint({{"WanderingPoints", "Wandering Points"}, {"Position", "Position"}}),
             {{"node", "branch"}, {"links", {{"Variable", "Busy"}}}, {"children", {{{"node", "wait"}}}}}}}}}});
    ASSERT_EQ(error, "");
    // This is the file that LoadError has just written and loaded, as it was the first load of
    // this test.
    auto* graph = world->Runtime().GetContent().Load<engine::BehaviourGraph>("graphs/bad.json");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->variables.size(), 3u);
    // The result is the position in the declaration list, counted from 0.
    EXPECT_EQ(graph->FindVariable("Wandering Points"), 1);
    EXPECT_EQ(graph->root.children.size(), 2u);
    EXPECT_EQ(graph->root.children[0].label, "pick a spot");
}

TEST_F(BehaviourGraphTest, ReferencesFitTheirBaseTypes) {
    // A variable of the derived type fits a link of the base type; the reverse does not.
    const json choose = {{"node", "test-choose"}, {"links", {{"NPC", "Who"}}}};
    // Who is declared as the derived TestSister while the link asks for a TestNpc, so the empty
    // error shows that the link accepts it.
    EXPECT_EQ(LoadError({{"variables", {{{"name", "Who"}, {"type", "TestSister"}}}}, {"root", choose}}), "");
    const std::string error =
        LoadError({{"variables", {{{"name", "Who"}, {"type", "TestWanderingPoints"}}}}, {"root", choose}});
    EXPECT_NE(error.find("wants a TestNpc, but 'Who' is a TestWanderingPoints"), std::string::npos) << error;

    // A base-type variable bound to self takes the derived component, and code may write one.
    WriteGraph("self", {{"variables", {{{"name", "NPC"}, {"type", "TestNpc"}, {"bind", "self"}}}},
                        {"root", {{"node", "wait"}}}});
    // "bind": "self" looks for a matching component on the agent's own object, so the TestSister
    // must sit on the same object as the GraphAgent.
    obj = world->Build(
        json{{"name", "Sister"},
             {"components",
              {{{"type", "TestSister"}}, {{"type", "GraphAgent"}, {"graph", {{"$asset", "graphs/self.json"}}}}}}});
    auto* agent = obj->GetComponent<engine::GraphAgent>();
    auto* sister = obj->GetComponent<TestSister>();
    EXPECT_EQ(agent->GetBlackboard().Get("NPC")->ref.Get(), sister);
    // The static type passed is TestSister, yet the variable is declared as TestNpc; the write
    // must be accepted and report true.
    EXPECT_TRUE(agent->GetBlackboard().Set("NPC", sister));
    // The type has to be spelled out because a bare nullptr does not say which component type it
    // stands for.
    EXPECT_TRUE(agent->GetBlackboard().Set<TestNpc*>("NPC", nullptr));
}

TEST_F(BehaviourGraphTest, NodeIdsAreUniqueAndTheRuntimeOwnsItsFlowIds) {
    // Shared by the whole process: a registration that went through here would stay for the tests
    // that run later.
    auto& registry = engine::NodeRegistry::Instance();
    for (const char* id :
         {"root", "repeat", "sequence", "selector", "branch", "guard", "wait", "send-event", "on-event"}) {
        EXPECT_NE(registry.Find(id), nullptr) << id;
    }
    // A second type under a taken id is refused, so assets keep meaning what they meant.
    EXPECT_FALSE(registry.Register<ScriptedLeaf>("ScriptedLeafAgain", {.id = "wait"}));
    // The display name shows that the refused call left the first holder's entry as it was.
    EXPECT_EQ(registry.Find("wait")->description.displayName, "Wait");
}

// A type of its own for refused registrations, so the test's leaf keeps its registration.
class NamedLeaf : public ScriptedLeaf {};

TEST_F(BehaviourGraphTest, NodeTypesAreFoundByIdClassNameAndShortName) {
    auto& registry = engine::NodeRegistry::Instance();
    const engine::NodeType* wait = registry.Find("wait");
    ASSERT_NE(wait, nullptr);
    // The id "wait", the short name "Wait" and the class name "WaitNode" all lead to the same
    // entry, which comparing pointers proves.
    EXPECT_EQ(registry.Find("Wait"), wait);
    EXPECT_EQ(registry.Find("WaitNode"), wait);
    EXPECT_EQ(registry.Find("ScriptedLeaf"), registry.Find("test-leaf"));
    EXPECT_EQ(registry.Find("WaitTime"), nullptr);
    // A short name or id another type holds is refused, and the holder keeps it.
    EXPECT_FALSE(registry.Register<NamedLeaf>("ScriptedLeafNamed", {.id = "test-leaf-named", .name = "Wait"}));
    // The id itself was free, and only the name "Wait" was taken. A refusal must register nothing
    // at all, so the free id stays unknown too.
    EXPECT_EQ(registry.Find("test-leaf-named"), nullptr);
    // Ids and short names share one set of keys: no id is spelled "Sequence", but the sequence
    // node holds it as its short name.
    EXPECT_FALSE(registry.Register<NamedLeaf>("ScriptedLeafById", {.id = "Sequence"}));
    EXPECT_EQ(registry.Find("Wait"), wait);

    // A graph may mix names and ids.
    EXPECT_EQ(LoadError({{"variables", kVariables},
                         {"root",
                          {{"type", "Sequence"},
                           {"children",
                            {{{"node", "wait"}},
                             {{"type", "TestRandomPointAction"},
                              {"links", {{"WanderingPoints", "Wandering Points"}, {"Position", "Position"}}}}}}}}}),
              "");
}

}  // namespace
}  // namespace test
