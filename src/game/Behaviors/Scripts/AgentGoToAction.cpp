/*
 * Starts a walk and then waits for it: Start hands the agent a callback that sets a flag, and
 * Update turns that flag into success.
 */
#include "Behaviors/Scripts/AgentGoToAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus AgentGoToAction::Start() {
    // Cleared before GoTo, so an arrival from an earlier run does not count and one reported
    // during the call is kept.
    _isReachedDestination = false;
    if (QLNavMeshAgent* agent = Agent.Get()) {
        // The graph may restart before the walk ends; the callback then finds no node.
        const engine::Ref<AgentGoToAction> self = this;
        agent->GoTo(Position.Get(), [self] {
            if (AgentGoToAction* node = self.Get()) node->_isReachedDestination = true;
        });
    }
    return engine::NodeStatus::Running;
}

engine::NodeStatus AgentGoToAction::Update() {
    return _isReachedDestination ? engine::NodeStatus::Success : engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(AgentGoToAction, {.id = "f2fe44459cd6f3b4366f2574cdc9c743",
                                       .displayName = "Agent Go To",
                                       .story = "[Agent] Go To [Position]",
                                       .category = "Action/QL Agent"});
