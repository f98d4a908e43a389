/*
 * Registers Log by name, so that content can call it, and forwards the text unchanged to QLDebug.
 */
#include "Scripts/Utils/Helper/DebugLogHelper.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "engine/content/Fields.h"

void DebugLogHelper::Log(std::string message) { QLDebug::Log(message); }

void DebugLogHelper::Describe(engine::Fields<DebugLogHelper>& f) {
    f("color", &DebugLogHelper::color);
    f.Method("Log", &DebugLogHelper::Log);
}

ENGINE_REGISTER(DebugLogHelper);
