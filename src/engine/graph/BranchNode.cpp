/*
 * Picks a child from the value of a blackboard variable and then follows that child to its end.
 * The variable is read once, in Start; Update looks only at the chosen child, so a later change of
 * the variable does not switch branches during a run. Verify and Holds read "equals" through the
 * same helper, so they agree on which texts name a value.
 */
#include "engine/graph/BranchNode.h"

#include <charconv>

#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

namespace {
// The value "equals" names for a variable of that type; false when it names none.
bool Expected(const GraphType& type, const std::optional<std::string>& equals, int64_t& out) {
    if (!equals) return false;
    if (type.kind == GraphKind::Enum) return type.enumTable && type.enumTable->ValueOf(*equals, out);
    if (type.kind != GraphKind::Int) return false;
    const char* end = equals->data() + equals->size();
    const auto [ptr, ec] = std::from_chars(equals->data(), end, out);
    // The whole text must be the number: "12" gives 12, while "12x" stops at the x and is refused.
    return ec == std::errc() && ptr == end;
}
}  // namespace

bool BranchNode::Holds() const {
    const GraphValue* v = variable.Value();
    if (!v) return false;
    if (v->type.kind == GraphKind::Bool) return v->flag;
    int64_t wanted = 0;
    // Ints and enums both compare through the whole number. When "equals" names no value, the
    // result is false and the second child is chosen.
    return Expected(v->type, equals, wanted) && v->whole == wanted;
}

NodeStatus BranchNode::Start() {
    chosen_ = Holds() ? 0 : 1;
    // With a single child and a false condition, chosen_ is 1 and the child count is 1, so the
    // node fails without starting anything.
    if (chosen_ >= Children().size()) return NodeStatus::Failure;
    return Settle(StartChild(chosen_));
}

NodeStatus BranchNode::Update() {
    const NodeStatus child = ChildStatus(chosen_);
    // Waiting, not Running, lets the agent's tick go on down to the child; this node is updated
    // again when the child finishes.
    return Finished(child) ? child : NodeStatus::Waiting;
}

std::string BranchNode::Verify(const BehaviourGraph& graph) const {
    if (variable.Index() < 0) return {};
    const GraphVariableDecl& v = graph.variables[variable.Index()];
    if (v.type.kind == GraphKind::Bool) return equals ? "link 'Variable': a bool takes no \"equals\"" : "";
    if (v.type.kind != GraphKind::Int && v.type.kind != GraphKind::Enum) {
        return "link 'Variable': branches on a bool, int or enum, not a " + v.type.name;
    }
    int64_t wanted = 0;
    if (!Expected(v.type, equals, wanted)) {
        return "\"equals\" must name a value of the " + v.type.name + " '" + v.name + "'";
    }
    return {};
}

void BranchNode::Describe(Fields<BranchNode>& f) { f("equals", &BranchNode::equals); }

ENGINE_REGISTER_NODE(BranchNode, {.id = flow_ids::kBranch,
                                  .name = "Branch",
                                  .displayName = "Branch",
                                  .story = "If [Variable]",
                                  .category = "Flow",
                                  .description = "Runs the first child when the variable holds, else the second",
                                  .minChildren = 1,
                                  .maxChildren = 2});

}  // namespace engine
