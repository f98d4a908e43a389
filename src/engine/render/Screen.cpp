#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// Before any rendering state exists the screen has the headless size.
const RenderSystem::ScreenState kHeadless;
const RenderSystem::ScreenState& State() {
    const RenderSystem* sys = RenderSystem::Find();
    return sys ? sys->screen : kHeadless;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
bool Screen::FullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = RenderSystem::Get().screen;
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.fullScreen = fullScreen;
}

}  // namespace engine
