#pragma once
#include <string>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

ENGINE_ENUM(QlColor, int, White = 0, Black = 1, Red = 2, Green = 3, Blue = 4, Orange = 5, Violet = 6, Aqua = 7,
            Gray = 8, Magenta = 9, Purple = 10, Yellow = 11)

// Hands a scene event's message to the debug-log wrapper (silent in the shipped game).
class DebugLogHelper : public engine::Component {
public:
    QlColor color = QlColor::White;

    void Log(std::string message);
    static void Describe(engine::Fields<DebugLogHelper>& f);
};
