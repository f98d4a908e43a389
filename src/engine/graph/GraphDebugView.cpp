/*
 * Draws a graph snapshot as ImGui text: one indented row for each node with its status in colour,
 * then one row for each variable. During static initialisation it also adds a callback to
 * DebugViews; the callback draws the snapshot of a component that is a GraphAgent and returns
 * false for other components.
 */
#include "engine/graph/GraphDebugView.h"

#include <imgui.h>

#include "engine/graph/GraphAgent.h"
#include "engine/runtime/DebugViews.h"

namespace engine {

namespace {
ImVec4 StatusColour(NodeStatus status) {
    switch (status) {
        case NodeStatus::Running:
            return ImVec4(0.95f, 0.80f, 0.25f, 1);
        case NodeStatus::Waiting:
            return ImVec4(0.45f, 0.70f, 1.00f, 1);
        case NodeStatus::Success:
            return ImVec4(0.40f, 0.85f, 0.40f, 1);
        case NodeStatus::Failure:
            return ImVec4(0.95f, 0.40f, 0.35f, 1);
        case NodeStatus::Idle:
            break;
    }
    return ImVec4(0.6f, 0.6f, 0.6f, 1);
}

// The comma operator turns the Add call into a bool initialiser, so the registration runs without
// anyone calling it.
const bool kViewAdded = (DebugViews::Add([](const Component& c) {
                             const auto* agent = dynamic_cast<const GraphAgent*>(&c);
                             if (agent) DrawGraphView(agent->View());
                             return agent != nullptr;
                         }),
                         true);
}  // namespace

void DrawGraphView(const GraphView& view) {
    ImGui::Text("graph: %s (%s)", view.graph.empty() ? "none" : view.graph.c_str(), view.enabled ? "on" : "off");
    for (const auto& node : view.nodes) {
        // ImGui reads an indent of 0 as its default spacing, so the extra 1 keeps a node at depth
        // 0 near the margin; depth 2 gives 25.
        const float indent = static_cast<float>(node.depth) * 12.0f + 1.0f;
        ImGui::Indent(indent);
        ImGui::TextColored(StatusColour(node.status), "%-8s", EnumName(node.status).c_str());
        ImGui::SameLine();
        ImGui::Text("%s", node.label.c_str());
        ImGui::Unindent(indent);
    }
    if (view.variables.empty()) return;
    ImGui::Separator();
    for (const auto& v : view.variables) ImGui::Text("%s (%s): %s", v.name.c_str(), v.type.c_str(), v.value.c_str());
}

}  // namespace engine
