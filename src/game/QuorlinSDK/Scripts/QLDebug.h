#pragma once
#include <string_view>

#include "engine/core/Math.h"

// The maker's debug-log wrapper. It writes nothing in the shipped game.
class QLDebug {
public:
    static void Log(std::string_view /*message*/) {}
    static void Log(std::string_view /*message*/, const engine::Color& /*color*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
};
