#pragma once

namespace engine {

// The size of the game's screen in pixels (the window's, or a fixed size when headless).
class Screen {
public:
    static int Width();
    static int Height();
    static bool FullScreen();
    static void SetResolution(int width, int height, bool fullScreen = false);
};

}  // namespace engine
