#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Hearth";
    // SDL's offscreen driver: a real GL context with no display (screenshots, tests).
    bool offscreen = false;
    bool vsync = true;
    // Multisampling: samples a pixel (0 or 1: none). Without a GL that offers it the window opens
    // without, saying so.
    int samples = 0;
    // Drop the multisampling again when the GL turns out to be a software rasteriser, where it
    // costs several times the frame (a default, not an explicit choice of the player's).
    bool samplesOnlyOnHardware = false;
};

// Whether a GL_RENDERER string names one of Mesa's software rasterisers.
bool IsSoftwareRenderer(const std::string& renderer);

// The game's window with an OpenGL 3.3 core context, and Dear ImGui set up on it. Window events
// become application pause, focus and quit; other events go to `onEvent` (desktop input).
class Window {
public:
    // Opens the window; null with the reason in `error` when SDL or GL cannot.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when a display server is reachable (X11 or Wayland).
    static bool HasDisplay();

    // Handles pending events; false once the window was asked to close.
    bool PollEvents();
    // Starts an ImGui frame; call once per frame before drawing UI.
    void BeginUiFrame();
    // Draws the ImGui frame into the back buffer.
    void EndUiFrame();
    // Ends the ImGui frame undrawn and has the next Present show nothing new: the window keeps
    // the picture it shows (offscreen, the one surface keeps the last frame drawn).
    void KeepUiFrame();
    // Shows the back buffer, once the frame before it has been drawn (so no more than two frames
    // are in flight, offscreen too).
    void Present();
    // Reads the back buffer as top-to-bottom RGBA rows.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    bool SaveScreenshot(const std::string& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Window* Handle() const { return window_; }
    const std::string& RendererName() const { return renderer_; }
    // Samples a pixel of the window's framebuffer (0: not multisampled).
    int Samples() const { return samples_; }

    std::function<void(const SDL_Event&)> onEvent;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    int width_ = 0;
    int samples_ = 0;
    int height_ = 0;
    bool imgui_ = false;
    void* frameFence_ = nullptr;  // the GLsync of the last frame presented
    bool closeRequested_ = false;
    bool keepPicture_ = false;  // the frame was not drawn: Present swaps nothing
    std::string renderer_;
};

}  // namespace engine
