#pragma once
#include <string>

#include "engine/core/Relay.h"

namespace engine {

// The application as the platform sees it: pause, focus and quit, frame rate, version,
// reachability and the data folder.
class Application {
public:
    static Relay<bool> onPause;
    static Relay<bool> onFocus;
    static Relay<> onQuit;

    // True once the runtime has begun to quit.
    static bool IsQuitting();
    // Asks the game loop to end after this frame.
    static void Quit();
    static bool IsPaused() { return paused_; }
    static bool IsFocused() { return focused_; }
    static void SetPaused(bool paused) { paused_ = paused; }
    static void SetFocused(bool focused) { focused_ = focused; }

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static std::string Version();
    static bool InternetReachable() { return reachable_; }
    static void SetInternetReachable(bool reachable) { reachable_ = reachable; }
    static const std::string& DataPath() { return dataPath_; }
    static void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    // Back to launch state for a new runtime.
    static void ResetForRuntime();

private:
    static inline bool paused_ = false;
    static inline bool focused_ = true;
    static inline int targetFrameRate_ = -1;
    static inline bool reachable_ = true;
    static inline std::string dataPath_;
};

}  // namespace engine
