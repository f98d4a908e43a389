#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command-line options of the hearth executable.
struct AppOptions {
    bool headless = false;
    bool window = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    std::string logLevel = "info";
    std::string screenshot;
    // Print frame times at the end of the run.
    bool stats = false;
    // "sim" (stand-ins that behave like the outside services) or "null" (none at all).
    std::string services = "sim";
    std::string remoteConfigFixture;
    std::string analyticsLog;
    // An input script to play (see engine/input/InputScript.h).
    std::string script;
    // A fixed calendar start (UTC) that then moves with the game's frames, so two runs with the
    // same seed and input save the same dates.
    std::optional<std::chrono::system_clock::time_point> startTime;
    // Seeded random input for soak runs (see engine/input/RandomInput.h).
    std::optional<uint64_t> randomInput;
    // A content scene to start in instead of the first of the build list (demos, screenshots).
    std::string scene;
    // Samples a pixel of a window is drawn with (multisampling; 0 or 1: none). Offscreen
    // screenshots are drawn without, so they stay the same byte for byte.
    int msaa = 4;
    bool help = false;
};

// Runs with --frames, --seconds or --script play virtual frames of exactly 1/50 s.
inline constexpr int kFramesPerSecond = 50;

// The longest run --seconds allows (a year of game time); past it frame times stop adding up exactly.
inline constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// Parses argv; on a bad argument returns false with the message in `error`.
bool ParseOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error);
const char* UsageText();
