// Feeds arbitrary text to the saved-game loader. It must never crash or leak, and whatever it
// accepts must save and load back to the same tree and the same text.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
    for (int n = 1; n <= Database::kMaxBackups; ++n) prefs.DeleteKey(Database::BackupKey(n));
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Both stored forms: the text in a string (earlier builds) and the document itself.
    if (size % 2) {
        prefs.SetString(Database::dataKey, input);
    } else {
        prefs.SetDocument(Database::dataKey, input);
    }
    GameData probe;
    std::vector<std::string> faults;
    const bool whole = Database::FromJson(input, probe, nullptr, &faults) && faults.empty();
    const std::unique_ptr<GameData> loaded = Database::LoadData();
    // Whatever was not read in full must be kept.
    if (!whole && prefs.GetString(Database::backupKey) != input) std::abort();
    if (!loaded) return 0;
    const std::string text = Database::ToJson(*loaded);
    GameData again;
    if (!Database::FromJson(text, again) || !(again == *loaded) || Database::ToJson(again) != text) std::abort();
    again.VerifyData();
    return 0;
}
