// Feeds arbitrary text to the saved-game loader. It must never crash or leak, and whatever it
// accepts must save and load back to the same tree and the same text.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Scripts/Data/Database.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/runtime/Runtime.h"

namespace {

engine::Runtime& World() {
    static std::unique_ptr<engine::Runtime> runtime = [] {
        engine::Log::SetLevel(engine::LogLevel::Off);
        engine::TimePoint start;
        engine::ParseUtc("2026-01-01T00:00:00Z", start);
        engine::RuntimeOptions options;
        options.clock = std::make_shared<engine::ManualClock>(start, std::chrono::minutes(7 * 60));
        return std::make_unique<engine::Runtime>(options);
    }();
    return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Prefs& prefs = World().GetPrefs();
    prefs.DeleteKey(Database::backupKey);
    prefs.SetString(Database::dataKey, std::string(reinterpret_cast<const char*>(data), size));
    const std::unique_ptr<GameData> loaded = Database::LoadData();
    if (!loaded) {
        if (!prefs.HasKey(Database::backupKey)) std::abort();  // an unreadable save must be kept
        return 0;
    }
    const std::string text = Database::ToJson(*loaded);
    GameData again;
    if (!Database::FromJson(text, again) || !(again == *loaded) || Database::ToJson(again) != text) std::abort();
    again.VerifyData();
    return 0;
}
