#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

template <class T>
class Fields;

// Waits "seconds" of game time (so it stalls while the time scale is 0), or a time drawn from
// "range" [min, max] each time it starts; then succeeds.
class WaitNode : public GraphNode {
public:
    float seconds = 1;
    std::optional<Vec2> range;

    NodeStatus Start() override;
    NodeStatus Update() override;
    std::string Verify(const BehaviourGraph& graph) const override;

    static void Describe(Fields<WaitNode>& f);

private:
    double until_ = 0;
};

}  // namespace engine
