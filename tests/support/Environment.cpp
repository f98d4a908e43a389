#include <cstdlib>

namespace {
// Tests never open a sound device or a display: OpenAL gets its null driver and SDL its
// offscreen video and dummy audio drivers, unless the environment already chose.
const bool kHeadlessEnvironment = [] {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace
