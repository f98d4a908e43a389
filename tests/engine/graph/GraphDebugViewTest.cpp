/*
 * Checks the debug views by how much they draw. Each case renders into an ImGui window through
 * DrawOnce and compares the number it gets back with that of an emptier window, so the margins of
 * 200 and 100 matter and the absolute figures do not. The first test fills a view by hand, the
 * second draws the components of a live graph.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GraphFixture.h"
#include "engine/graph/GraphDebugView.h"
#include "engine/runtime/DebugViews.h"
#include "support/ImGuiFrame.h"

namespace test {
namespace {

using engine::GraphView;
using engine::NodeStatus;

int DrawOnce(const std::function<void()>& draw) { return DrawInImGuiWindow(draw); }

TEST(GraphDebugViewTest, DrawsEveryNodeAndVariable) {
    GraphView full;
    full.graph = "graphs/wander.json";
    full.enabled = true;
    full.nodes = {{0, "Root", "root", NodeStatus::Waiting},
                  {1, "Walk about", "sequence", NodeStatus::Waiting},
                  {2, "Agent Go To", "f2fe44459cd6f3b4366f2574cdc9c743", NodeStatus::Running},
                  {2, "Wait", "wait", NodeStatus::Idle}};
    full.variables = {{"Position", "vector", "(1, 0, 2)"}, {"ContinueWandering", "bool", "true"}};
    // ImGui asserts nothing, and the rows put text on screen.
    EXPECT_GT(DrawOnce([&] { engine::DrawGraphView(full); }),
              DrawOnce([] { engine::DrawGraphView(GraphView{}); }) + 200);
}

class GraphDebugViewAgentTest : public GraphFixture {};

TEST_F(GraphDebugViewAgentTest, TheInspectorDrawsAgentsAndOnlyAgents) {
    WriteGraph("long", {{"root", {{"node", "wait"}, {"seconds", 5}}}});
    engine::GraphAgent* agent = Spawn("long");
    Tick();
    // The baseline is a window with no content: the character must match it exactly, its agent
    // must exceed it by over 100.
    const int nothing = DrawOnce([] {});
    EXPECT_EQ(DrawOnce([&] { engine::DebugViews::Draw(*obj->GetComponent<TestNpc>()); }), nothing);
    EXPECT_GT(DrawOnce([&] { engine::DebugViews::Draw(*agent); }), nothing + 100);
}

}  // namespace
}  // namespace test
