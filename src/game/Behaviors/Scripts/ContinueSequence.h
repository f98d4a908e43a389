#pragma once
#include "engine/graph/GraphNode.h"

// Runs every child in order whatever each returns, and succeeds after the last; it never fails.
class ContinueSequence : public engine::GraphNode {
public:
    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;

private:
    size_t m_CurrentChild = 0;
};
