/*
 * Keeps the screen's size, density and full-screen flag in a system of the current runtime. The
 * accessors reach it through one helper, which creates it on first use. With no current runtime,
 * reads give the headless defaults and writes are dropped.
 */
#include "engine/runtime/Screen.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// The screen of one runtime, so a test that resizes it leaves the next run at the default.
class ScreenState : public RuntimeSystem {
public:
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
    float dpi = 96;
    bool fullScreen = false;
};

ScreenState* State() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? &rt->GetOrCreateSystem<ScreenState>() : nullptr;
}

}  // namespace

int Screen::Width() {
    const ScreenState* s = State();
    return s ? s->width : kHeadlessWidth;
}

int Screen::Height() {
    const ScreenState* s = State();
    return s ? s->height : kHeadlessHeight;
}

Vec2 Screen::Size() { return Vec2(static_cast<float>(Width()), static_cast<float>(Height())); }

float Screen::Dpi() {
    const ScreenState* s = State();
    return s ? s->dpi : 96.0f;
}

void Screen::SetSize(int width, int height) {
    ScreenState* s = State();
    // Both sides must be positive or neither is stored: SetSize(800, 0) leaves the old width and
    // height in place.
    if (!s || width <= 0 || height <= 0) return;
    s->width = width;
    s->height = height;
}

bool Screen::FullScreen() {
    const ScreenState* s = State();
    return s && s->fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    SetSize(width, height);
    // The flag is stored on its own, so it changes even when SetSize turned the size down.
    if (ScreenState* s = State()) s->fullScreen = fullScreen;
}

void Screen::SetDpi(float dpi) {
    if (ScreenState* s = State(); s && dpi > 0) s->dpi = dpi;
}

}  // namespace engine
