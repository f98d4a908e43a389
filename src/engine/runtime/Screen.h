#pragma once
#include "engine/core/Math.h"

namespace engine {

// The size of the game's screen in pixels, kept per runtime. Headless it is 1920 x 1080 until a
// back-end (the window) or a test sets it. Screen points are pixels from the bottom-left corner,
// x to the right and y up.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static float Dpi();
    static bool FullScreen();
    // Asks for a resolution (the window follows it when there is one).
    static void SetResolution(int width, int height, bool fullScreen = false);
    // Set by the back-end when the window changes, or by tests to try other sizes.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static constexpr int kHeadlessWidth = 1920;
    static constexpr int kHeadlessHeight = 1080;
};

}  // namespace engine
