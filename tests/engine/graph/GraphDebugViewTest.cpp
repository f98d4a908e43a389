#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

#include "GraphFixture.h"
#include "engine/graph/GraphDebugView.h"
#include "engine/runtime/DebugViews.h"

namespace test {
namespace {

using engine::GraphView;
using engine::NodeStatus;

// Draws into an inspector window without a real window; returns the vertices ImGui made.
int DrawOnce(const std::function<void()>& draw) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file from a test
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 50;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    int vertices = 0;
    // A new window is laid out in its first frame and drawn from the second.
    for (int frame = 0; frame < 2; ++frame) {
        ImGui::NewFrame();
        ImGui::SetNextWindowSize(ImVec2(500, 400));
        ImGui::Begin("Inspector");
        draw();
        ImGui::End();
        ImGui::Render();
        vertices = ImGui::GetDrawData()->TotalVtxCount;
    }
    ImGui::DestroyContext();
    return vertices;
}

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
    const int nothing = DrawOnce([] {});
    EXPECT_EQ(DrawOnce([&] { engine::DebugViews::Draw(*obj->GetComponent<TestNpc>()); }), nothing);
    EXPECT_GT(DrawOnce([&] { engine::DebugViews::Draw(*agent); }), nothing + 100);
}

}  // namespace
}  // namespace test
