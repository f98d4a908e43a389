#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Off };

// The engine log: one line per message on stderr, filtered by level. Tests capture it.
class Log {
public:
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "debug", "info", "warning", "error" or "off"; false when the text is none of them.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Records every message written while it lives (all levels, whatever the filter), for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear() { lines_.clear(); }
    // Keeps captured lines off stderr (on by default).
    bool quiet = true;

private:
    friend class Log;
    std::vector<Line> lines_;
    LogCapture* previous_;
};

}  // namespace engine
