#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Enum.h"
#include "engine/graph/ConditionNode.h"
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphLink.h"

namespace engine {

template <class T>
class Fields;

ENGINE_ENUM(CompareOp, int, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual)

// Whether `a op b` holds for two values of one type: bools, vectors and references (by identity;
// none equals none) take Equal and NotEqual only, ints, floats and enums (by value) every op.
bool CompareGraphValues(const GraphValue& a, CompareOp op, const GraphValue& b);
// Whether values of the kind have an order (Less ... GreaterOrEqual).
bool GraphKindOrdered(GraphKind kind);

// A condition on the blackboard: holds while the variable of link "Variable" compares as "op"
// says with the constant "value" (written as the variable's initial value would be; null for a
// reference: none) or with the variable of link "Other", of the same type. Checked at load.
class CompareCondition : public ConditionNode {
public:
    AnyLink variable{this, "Variable"};
    AnyLink other{this, "Other", false};
    CompareOp op = CompareOp::Equal;
    nlohmann::json value = nlohmann::json(nlohmann::json::value_t::discarded);

    bool Check() override;
    std::string Verify(const BehaviourGraph& graph) const override;

    static void Describe(Fields<CompareCondition>& f);

private:
    // The constant, read for the variable's type on first use.
    std::optional<GraphValue> constant_;
};

}  // namespace engine
