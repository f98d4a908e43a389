#pragma once
#include "engine/graph/GraphView.h"

namespace engine {

// Draws a graph agent's live graph into the current ImGui window (the F1 inspector adds it under
// every GraphAgent): each node under its parent with its status, then the blackboard's values.
void DrawGraphView(const GraphView& view);

}  // namespace engine
