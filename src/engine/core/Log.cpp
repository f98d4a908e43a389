/*
 * Passes messages to the current capture and to stderr. The four level methods funnel into Write,
 * which holds the mutex while it records and prints, so lines from several threads do not mix.
 * Captures form a stack linked by previous_, with g_capture as its top, so they must be destroyed
 * in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
LogLevel g_level = LogLevel::Info;
LogCapture* g_capture = nullptr;
std::mutex g_mutex;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "";
}
}  // namespace

void Log::Debug(std::string_view m) { Write(LogLevel::Debug, m); }
void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    // Levels compare in declaration order: at Warning, Info is held back and Error passes. Off
    // ranks above Error and so silences all four.
    bool toStderr = level >= g_level;
    if (g_capture) {
        // Only the innermost capture records; those beneath it miss the message.
        g_capture->lines_.push_back({level, std::string(message)});
        if (g_capture->quiet) toStderr = false;
    }
    if (toStderr) {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

// Matches exactly, case included, and leaves `out` untouched on failure.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> kNames[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    for (const auto& [name, level] : kNames) {
        if (name == text) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

// Counts matching lines, not occurrences within them; an empty text matches every line of the
// level.
int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
