/*
 * Opens an SDL window with an OpenGL 3.3 core context and ImGui bound to both, then carries each
 * frame from input events to the shown picture. Open builds the parts in dependency order and the
 * destructor takes them down again, also for a window that got only halfway. A frame runs
 * PollEvents, BeginUiFrame, then either EndUiFrame or KeepUiFrame, and last Present. KeepUiFrame
 * leaves a flag that Present uses up. The stored size is in drawable pixels and serves both the
 * viewport and ReadPixels.
 */
#include "engine/window/Window.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Looks only at the environment and tries no connection. A variable that is set but empty counts
// as absent.
bool Window::HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// Searches for a substring because drivers wrap the name in details, as in "llvmpipe (LLVM ...,
// 256 bits)". The match is case sensitive.
bool IsSoftwareRenderer(const std::string& renderer) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (renderer.find(soft) != std::string::npos) return true;
    return false;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context; setting them later would
    // not change an existing one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the outline pass masks with it

    // From here on an early return destroys `w`, and its destructor frees what exists and quits
    // the SDL subsystems.
    std::unique_ptr<Window> w(new Window());
    // Leaves both handles set or, when the context fails, the window destroyed and cleared again,
    // so it can be called a second time. A count of 4 asks for one multisample buffer with 4
    // samples; 0 and 1 both turn multisampling off.
    const auto create = [&](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        w->window_ =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (w->window_) w->gl_ = SDL_GL_CreateContext(w->window_);
        if (w->window_ && !w->gl_) {
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
        }
    };
    create(options.samples);
    if (!w->gl_ && options.samples > 1) {
        Log::Warning("no window with " + std::to_string(options.samples) + " samples a pixel (" + SDL_GetError() +
                     "); drawing without anti-aliasing");
        create(0);
    }
    if (!w->window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    if (!w->gl_) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->gl_);
    // The renderer's name can be read only with a context current, and the sample count is fixed
    // at creation. So the window is opened first and, on a software renderer, built again without
    // samples.
    if (options.samplesOnlyOnHardware && options.samples > 1) {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (name && IsSoftwareRenderer(name)) {
            Log::Info(std::string("software GL (") + name + "): drawing without anti-aliasing");
            SDL_GL_DeleteContext(w->gl_);
            SDL_DestroyWindow(w->window_);
            // The lambda assigns `gl_` only when a window came up. Without this reset a failed
            // rebuild would leave the destructor a context already deleted.
            w->gl_ = nullptr;
            w->window_ = nullptr;
            create(0);
            if (!w->window_ || !w->gl_) {
                error = std::string("SDL window: ") + SDL_GetError();
                return nullptr;
            }
            SDL_GL_MakeCurrent(w->window_, w->gl_);
        }
    }
    // The interval belongs to the current context, so it is set after any rebuild.
    SDL_GL_SetSwapInterval(options.vsync && !options.offscreen ? 1 : 0);
    // On a high-DPI display this can exceed the size asked for: 1280x720 at a scale of 2 gives
    // 2560x1440.
    SDL_GL_GetDrawableSize(w->window_, &w->width_, &w->height_);
    // Asks what the framebuffer really has, which may differ from the count requested.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    w->samples_ = samples;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    w->renderer_ = renderer ? renderer : "unknown";

    IMGUI_CHECKVERSION();
    // ImGui's backends keep the window and context they are given, so they start once neither will
    // be replaced.
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(w->window_, w->gl_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    w->imgui_ = true;
    Log::Info("window " + std::to_string(w->width_) + "x" + std::to_string(w->height_) + " on " + w->renderer_ +
              (samples > 1 ? ", " + std::to_string(samples) + " samples a pixel" : std::string()));
    return w;
}

// ImGui's GL objects and the fence are freed while the context still exists, and the context goes
// before its window.
Window::~Window() {
    if (imgui_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (frameFence_) glDeleteSync(static_cast<GLsync>(frameFence_));
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

bool Window::PollEvents() {
    SDL_Event e;
    Runtime* rt = Runtime::TryCurrent();
    while (SDL_PollEvent(&e)) {
        if (imgui_) ImGui_ImplSDL2_ProcessEvent(&e);
        switch (e.type) {
            case SDL_QUIT:
                // Nothing resets this flag, so every later call returns false too. The loop still
                // drains the remaining events.
                closeRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::SetFocused(true);
                        if (rt) rt->SendFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::SetFocused(false);
                        if (rt) rt->SendFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        Application::SetPaused(true);
                        if (rt) rt->SendPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        // SDL also reports a restore when a maximised window returns to normal
                        // size; only one that ends a pause is passed on.
                        if (Application::IsPaused()) {
                            Application::SetPaused(false);
                            if (rt) rt->SendPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The event carries window units, while GL needs drawable pixels.
                        SDL_GL_GetDrawableSize(window_, &width_, &height_);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        // Every event is forwarded, including those handled above. ImGui has already seen it.
        if (onEvent) onEvent(e);
    }
    return !closeRequested_;
}

void Window::BeginUiFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndUiFrame() {
    ImGui::Render();
    glViewport(0, 0, width_, height_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::KeepUiFrame() {
    // ImGui needs each frame ended before the next NewFrame. EndFrame does so without building
    // draw data.
    ImGui::EndFrame();
    keepPicture_ = true;
}

void Window::Present() {
    // Nothing new was drawn, so a swap could show an undefined back buffer. The stored fence stays
    // for the next real Present.
    if (keepPicture_) {
        keepPicture_ = false;
        return;
    }
    SDL_GL_SwapWindow(window_);
    // A frame ends only once the one before it is drawn. A shown window's swap holds the game back
    // that way on most drivers, but nothing holds back an offscreen one: a software driver queues
    // frame after frame in memory. So each frame leaves a fence and the next waits for it: at most
    // two frames are ever in flight.
    const GLsync previous = static_cast<GLsync>(frameFence_);
    // The new fence sits behind this frame's commands, and the wait is for the older one.
    // Presenting frame 3 waits for frame 2, while frame 3 may still be queued as frame 4 is built.
    // The first Present has nothing to wait for.
    frameFence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!previous) return;
    constexpr GLuint64 kSecond = 1'000'000'000;
    // A driver that never signals (a lost device) is given up on after a few seconds, not waited for forever.
    for (int tries = 0; tries < 5; ++tries) {
        // The flush bit makes sure the fence reaches the driver, or the wait might never end. Each
        // try lasts up to one second, about five in all; a failed wait ends the loop as well.
        const GLenum result = glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        if (result != GL_TIMEOUT_EXPIRED) break;
    }
    glDeleteSync(previous);
}

bool Window::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = width_;
    height = height_;
    if (width <= 0 || height <= 0) return false;
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL rows run bottom to top.
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // With a height of 720, output row 0 copies raw row 719 and output row 719 copies raw row
        // 0.
        std::copy_n(raw.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<size_t>(y) * row);
    }
    return glGetError() == GL_NO_ERROR;
}

bool Window::SaveScreenshot(const std::string& path) const {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace engine
