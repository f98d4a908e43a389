/*
 * Hands the agent the point's transform and finishes within a single Update, keeping no state
 * between runs.
 */
#include "Behaviors/Scripts/AgentRotateAlongAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus AgentRotateAlongAction::Update() {
    engine::SceneObject* point = Point.Get();
    // Only a missing point fails; with a point but no agent, nothing is turned and the node still
    // succeeds.
    if (!point) return engine::NodeStatus::Failure;
    if (QLNavMeshAgent* agent = Agent.Get()) agent->RotateAlong(point->GetTransform());
    return engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(AgentRotateAlongAction, {.id = "baa8fd0b01e48d831cebef6433168e72",
                                              .displayName = "Agent Rotate Along",
                                              .story = "[Agent] Rotate Along [Point]",
                                              .category = "Action/QL Agent"});
