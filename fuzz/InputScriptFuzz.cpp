// Feeds arbitrary text to the input-script reader and plays whatever it accepts for a few frames.
// Reading must end in a script or in a "line N: ..." message, never in a crash, a hang, an
// exception or a huge allocation; an accepted script must play without any of those either.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/Runtime.h"

namespace {

engine::Runtime& World() {
    static std::unique_ptr<engine::Runtime> runtime = [] {
        engine::Log::SetLevel(engine::LogLevel::Off);
        return std::make_unique<engine::Runtime>(engine::RuntimeOptions{});
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Runtime& runtime = World();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    std::string error;
    if (!engine::InputScript::Parse(text, script, error)) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    if (!script.CheckActions([](std::string_view name) { return name.size() % 2 == 0; }, error) &&
        error.rfind("line ", 0) != 0) {
        std::abort();
    }
    engine::InputSystem::Get().Scripted().Run(std::move(script));
    runtime.RunFrames(8);
    return 0;
}
