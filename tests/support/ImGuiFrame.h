#pragma once
#include <imgui.h>

#include <functional>

namespace test {

// Draws into an inspector window without a real window and returns the vertices ImGui made.
// `beforeDraw` runs inside the window just before `draw` (to open the next tree node, say).
inline int DrawInImGuiWindow(const std::function<void()>& draw, const std::function<void()>& beforeDraw = {}) {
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
        if (beforeDraw) beforeDraw();
        draw();
        ImGui::End();
        ImGui::Render();
        vertices = ImGui::GetDrawData()->TotalVtxCount;
    }
    ImGui::DestroyContext();
    return vertices;
}

}  // namespace test
