/*
 * Compares a blackboard variable with a constant or with a second variable. Verify turns down
 * unusable combinations of operator, operands and types at load, so Check can stay short and
 * answer false for whatever it cannot compare. Check runs each time the graph asks the condition
 * and reads the variables afresh, while the constant is parsed once and kept for the life of the
 * node.
 */
#include "engine/graph/CompareCondition.h"

#include "engine/content/Fields.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

// Verify uses this to refuse operators such as Less on the other kinds, for which the comparison
// would be false every time.
bool GraphKindOrdered(GraphKind kind) {
    return kind == GraphKind::Int || kind == GraphKind::Float || kind == GraphKind::Enum;
}

namespace {
// Equality is exact, for floats too: there is no tolerance. For example, 2 LessOrEqual 3 holds and
// 3 Less 3 does not.
template <class T>
bool Ordered(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Equal:
            return a == b;
        case CompareOp::NotEqual:
            return !(a == b);
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessOrEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterOrEqual:
            return a >= b;
    }
    return false;
}

// For kinds without an order: takes the finished equality test and applies the operator to it.
// Less, Greater and their OrEqual forms give false even when the values are equal.
bool Same(bool equal, CompareOp op) {
    if (op == CompareOp::Equal) return equal;
    if (op == CompareOp::NotEqual) return !equal;
    return false;
}
}  // namespace

// Only the kinds are matched here, not the full types. Enums compare by number, so it is Verify
// that keeps two different enum types apart.
bool CompareGraphValues(const GraphValue& a, CompareOp op, const GraphValue& b) {
    if (a.type.kind != b.type.kind) return false;
    switch (a.type.kind) {
        case GraphKind::Bool:
            return Same(a.flag == b.flag, op);
        case GraphKind::Int:
        case GraphKind::Enum:
            return Ordered(a.whole, op, b.whole);
        case GraphKind::Float:
            return Ordered(a.number, op, b.number);
        case GraphKind::Vector:
            return Same(a.vector == b.vector, op);
        case GraphKind::Object:
            return Same(a.ref.Get() == b.ref.Get(), op);
    }
    return false;
}

bool CompareCondition::Check() {
    const GraphValue* left = variable.Value();
    if (!left) return false;
    if (other.Bound()) {
        const GraphValue* right = other.Value();
        return right && CompareGraphValues(*left, op, *right);
    }
    // The type has to be set before reading, since it decides how the JSON is understood. Once
    // constant_ is filled, a change to "value" has no effect on this node.
    if (!constant_) {
        GraphValue parsed;
        parsed.type = left->type;
        // Checked at load, so this read cannot fail.
        if (!ReadGraphValue(value, parsed).empty()) return false;
        constant_ = parsed;
    }
    return CompareGraphValues(*left, op, *constant_);
}

std::string CompareCondition::Verify(const BehaviourGraph& graph) const {
    if (variable.Index() < 0) return {};
    const GraphVariableDecl& v = graph.variables[variable.Index()];
    if (!GraphKindOrdered(v.type.kind) && op != CompareOp::Equal && op != CompareOp::NotEqual) {
        return "\"op\" " + EnumName(op) + " needs an int, float or enum; '" + v.name + "' is a " + v.type.name;
    }
    const bool hasValue = !value.is_discarded();
    // Equal flags mean both operands were given or neither was. A JSON null is not the discarded
    // default, so "value": null counts as given.
    if (hasValue == other.Bound()) return "compare with a \"value\" or with link 'Other', one of them";
    if (other.Bound()) {
        const GraphVariableDecl& o = graph.variables[other.Index()];
        // References may be of different object types because they compare by identity; every
        // other kind needs exactly the same type.
        const bool fits = v.type.kind == GraphKind::Object ? o.type.kind == GraphKind::Object : o.type == v.type;
        if (!fits) return "link 'Other': '" + o.name + "' is a " + o.type.name + ", '" + v.name + "' a " + v.type.name;
        return {};
    }
    // A trial read whose result is dropped: it reports a bad constant at load with the same reader
    // that Check uses later.
    GraphValue parsed;
    parsed.type = v.type;
    if (std::string problem = ReadGraphValue(value, parsed); !problem.empty()) {
        return "\"value\" for the " + v.type.name + " '" + v.name + "': " + problem;
    }
    return {};
}

void CompareCondition::Describe(Fields<CompareCondition>& f) {
    f("op", &CompareCondition::op)("value", &CompareCondition::value);
}

ENGINE_REGISTER_NODE(CompareCondition, {.id = flow_ids::kCompare,
                                        .name = "Compare",
                                        .displayName = "Compare",
                                        .story = "[Variable] compares with a value or [Other]",
                                        .category = "Conditions",
                                        .description = "Holds while a variable is equal to, not equal to, less or "
                                                       "greater than a value or another variable"});

}  // namespace engine
