#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/runtime/DebugViews.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/DesktopInput.h"
#include "engine/window/Window.h"

namespace engine {

// Drives a window from the frame loop: events at the start of each frame, then at the render
// point a clear, every draw layer in order (scene, UI canvas, ...) and the ImGui overlay. The
// app presents the frame after the step. The window's keyboard, mouse and controllers feed the
// input system through its DesktopInput.
class WindowSystem : public RuntimeSystem {
public:
    ~WindowSystem() override;
    void Attach(std::unique_ptr<Window> window);
    Window* GetWindow() const { return window_.get(); }
    DesktopInput* GetDesktopInput() const { return input_.get(); }

    // A drawing pass run each frame at its order (lower first).
    void AddLayer(int order, std::function<void(Window&)> draw);

    void FrameStart() override;
    void Render() override;

    // Asks that this frame show what the last one showed (a screen that did not change): it is
    // neither drawn nor presented, and the window keeps its last picture. Ask before the render
    // point, each frame anew. A first frame, a new window size, the inspector, or a frame after
    // mayKeepFrames was cleared are drawn all the same.
    void KeepLastFrame() { keepAsked_ = true; }
    // Whether the last render point kept the frame before it.
    bool KeptLastFrame() const { return kept_; }
    // Cleared: every frame is drawn (the one a screenshot is taken of).
    bool mayKeepFrames = true;

    Color clearColor{0.53f, 0.72f, 0.90f, 1.0f};
    bool inspectorVisible = false;

private:
    struct Layer {
        int order;
        std::function<void(Window&)> draw;
    };
    std::unique_ptr<Window> window_;
    std::unique_ptr<DesktopInput> input_;
    std::vector<Layer> layers_;
    bool keepAsked_ = false;
    bool kept_ = false;
    bool drawnOnce_ = false;
    int drawnWidth_ = 0, drawnHeight_ = 0;
};

// The debug inspector: scenes, objects, components and their fields (toggled with F1).
void DrawInspector(bool* open);
// Draws a rows view's lines into the current ImGui window: a line holding deeper lines is a tree
// node, closed until opened, and its lines are drawn only while it is open.
void DrawDebugRows(const std::vector<DebugRow>& rows);

}  // namespace engine
