/*
 * Starts children one at a time by index, each only after the one before has finished, without
 * looking at whether that one succeeded or failed.
 */
#include "Behaviors/Scripts/ContinueSequence.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus ContinueSequence::Start() {
    m_CurrentChild = 0;
    // With no children there is nothing to wait for, so the node is done at once.
    if (Children().empty()) return engine::NodeStatus::Success;
    return Settle(StartChild(0));
}

engine::NodeStatus ContinueSequence::Update() {
    if (!Finished(ChildStatus(m_CurrentChild))) return engine::NodeStatus::Waiting;
    // Tested before the index moves: with three children, index 2 gives 3 >= 3 and ends the node.
    if (m_CurrentChild + 1 >= Children().size()) return engine::NodeStatus::Success;
    ++m_CurrentChild;
    return Settle(StartChild(m_CurrentChild));
}

ENGINE_REGISTER_NODE(ContinueSequence, {.id = "e8953c1df88496a98a0cd6f11995e324",
                                        .displayName = "Continue",
                                        .story = "Continue",
                                        .category = "Flow",
                                        .description = "Execute all children regardless any succeeds or fails",
                                        .icon = "Icons/Continue",
                                        .minChildren = 0,
                                        .maxChildren = -1});
