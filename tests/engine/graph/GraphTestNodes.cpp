/*
 * Implements the scripted nodes and components that graph tests run and then check by their trace.
 * Leaves, the composite and the character append lines to one shared list, which TakeTrace hands
 * over and empties. Several of them disable their own agent from inside a callback, so a graph is
 * switched off while it is still calling into the node.
 */
#include "GraphTestNodes.h"

#include "engine/content/Fields.h"
#include "engine/graph/NodeRegistry.h"

namespace test {

using engine::NodeStatus;

// One list for the whole process, built on first use. It outlives each test, so GraphFixture
// drains it in its constructor.
std::vector<std::string>& GraphTrace() {
    static std::vector<std::string> trace;
    return trace;
}

std::vector<std::string> TakeTrace() {
    std::vector<std::string> out;
    out.swap(GraphTrace());
    return out;
}

NodeStatus ScriptedLeaf::Start() {
    GraphTrace().push_back(tag + " start");
    // A restarted leaf plays its whole script again.
    done_ = 0;
    return startResult ? *startResult : NodeStatus::Running;
}

NodeStatus ScriptedLeaf::Update() {
    GraphTrace().push_back(tag + " update");
    // With updates = 2 the counter reaches 1 and 2 while running, and the third update returns the
    // result; with 0 the first update does. A negative count short-circuits before the increment,
    // so the leaf runs on without counting.
    if (updates >= 0 && ++done_ > updates) return result;
    return NodeStatus::Running;
}

void ScriptedLeaf::End() {
    GraphTrace().push_back(tag + " end");
    if (switchOffOnEnd && Agent()) Agent()->Disable();
}

void ScriptedLeaf::Describe(engine::Fields<ScriptedLeaf>& f) {
    f("tag", &ScriptedLeaf::tag)("updates", &ScriptedLeaf::updates)("result", &ScriptedLeaf::result);
    f("startResult", &ScriptedLeaf::startResult)("switchOffOnEnd", &ScriptedLeaf::switchOffOnEnd);
}

NodeStatus ContinueLike::Start() {
    GraphTrace().push_back("continue start");
    current_ = 0;
    if (Children().empty()) return NodeStatus::Success;
    return Settle(StartChild(0));
}

NodeStatus ContinueLike::Update() {
    // Only whether the child has finished counts, so a failed child moves the sequence on just as
    // a successful one does, and a failed last child still ends in Success.
    const NodeStatus child = ChildStatus(current_);
    if (!Finished(child)) return NodeStatus::Waiting;
    if (current_ + 1 >= Children().size()) return NodeStatus::Success;
    ++current_;
    return Settle(StartChild(current_));
}

void ContinueLike::End() { GraphTrace().push_back("continue end"); }

bool FlagCondition::Check() { return flag.Get(); }

bool SwitchingCondition::Check() {
    if (flag.Get()) return true;
    if (Agent()) Agent()->Disable();
    return false;
}

// The count and the trace line come before Disable, so anything the disabling itself traces
// follows "choose activity". A character without an agent just chooses.
void TestNpc::ChooseActivity() {
    ++chosen;
    GraphTrace().push_back("choose activity");
    if (auto* agent = GetComponent<engine::GraphAgent>()) agent->Disable();
}

void TestWanderingPoints::Describe(engine::Fields<TestWanderingPoints>& f) {
    f.Inherit<engine::Component>();
    f("points", &TestWanderingPoints::points);
}

NodeStatus TestChooseActivityAction::Start() {
    if (TestNpc* n = npc.Get()) n->ChooseActivity();
    return NodeStatus::Running;
}

// Without a set it fails and leaves the position unwritten. The point is the set's first, not a
// random one, so with the fixture's single point the position becomes (1, 0, 2).
NodeStatus TestRandomPointAction::Start() {
    TestWanderingPoints* set = points.Get();
    if (!set) return NodeStatus::Failure;
    position.Set(set->GetRandomPoint());
    return NodeStatus::Running;
}

bool ChoosingCondition::Check() {
    if (TestNpc* n = npc.Get()) n->ChooseActivity();
    return true;
}

ENGINE_REGISTER(TestNpc);
ENGINE_REGISTER(TestSister);
ENGINE_REGISTER(TestWanderingPoints);
ENGINE_REGISTER_NODE(ScriptedLeaf, {.id = "test-leaf", .displayName = "Scripted Leaf", .category = "Test"});
ENGINE_REGISTER_NODE(ContinueLike,
                     {.id = "test-continue", .displayName = "Continue", .category = "Flow", .maxChildren = -1});
ENGINE_REGISTER_NODE(FlagCondition, {.id = "test-flag", .displayName = "Flag", .story = "[Flag]", .category = "Test"});
ENGINE_REGISTER_NODE(SwitchingCondition, {.id = "test-switching", .displayName = "Switching"});
ENGINE_REGISTER_NODE(TestChooseActivityAction,
                     {.id = "test-choose", .displayName = "Choose Activity", .story = "[NPC] choose activity"});
ENGINE_REGISTER_NODE(TestRandomPointAction, {.id = "test-random-point",
                                             .displayName = "Get Random Wandering Point",
                                             .story = "Set [Position] from [WanderingPoints]"});
ENGINE_REGISTER_NODE(ChoosingCondition, {.id = "test-choosing", .displayName = "Choosing"});

}  // namespace test
