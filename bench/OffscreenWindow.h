#pragma once
#include <string>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSystem.h"

// Gives a benchmark's runtime an offscreen window (the default 1280 x 720, no vsync) drawn by the
// GL backend, so a frame includes the draw. The back-end, or null where the machine has no GL
// context to give.
inline engine::GlRenderBackend* AttachOffscreenWindow(engine::Runtime& rt) {
    engine::WindowOptions w;
    w.offscreen = true;
    w.vsync = false;
    std::string error;
    auto opened = engine::Window::Open(w, error);
    if (!opened) return nullptr;
    auto& windows = rt.GetOrCreateSystem<engine::WindowSystem>(1000);
    windows.Attach(std::move(opened));
    return engine::GlRenderBackend::Install(windows, error);
}
