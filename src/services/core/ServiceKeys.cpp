/*
 * Turns the settings file into a lookup table, checking each entry as it goes. The first bad entry
 * throws, so a caller gets either complete settings or none. Text settings share one map, while
 * the mirror addresses keep their file order in a list.
 */
#include "services/core/ServiceKeys.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/runtime/Runtime.h"

namespace services {
namespace {
// A key the accessors read must also be listed here, or Load rejects a file that contains it.
constexpr const char* kTextKeys[] = {"mediationSdkKey",   "rewardedVideoAppId", "rewardedVideoSlotId",
                                     "attributionAppKey", "audioAdAppKey",      "audioAdPlacementId",
                                     "unusedAdNetworkKey"};

// A number under audioAdAppKey gives "config/service-keys.json: /audioAdAppKey: must be text".
[[noreturn]] void Broken(const std::string& key, const char* message) {
    throw engine::ContentError(std::string(ServiceKeys::kFile) + ": /" + key + ": " + message);
}
}  // namespace

ServiceKeys ServiceKeys::Load(const engine::Content& content) {
    ServiceKeys keys;
    if (!content.Exists(kFile)) return keys;
    const engine::Json& doc = content.ReadJson(kFile);
    if (!doc.is_object()) throw engine::ContentError(std::string(kFile) + ": must be an object");
    for (const auto& [key, value] : doc.items()) {
        if (key == "currencyMirrors") {
            if (!value.is_array()) Broken(key, "must be a list of addresses");
            for (const auto& address : value) {
                if (!address.is_string()) Broken(key, "every address must be text");
                keys.currencyMirrors_.push_back(address.get<std::string>());
            }
            continue;
        }
        bool known = false;
        for (const char* k : kTextKeys) known = known || key == k;
        // Checked before the value's kind, so a misspelt key is reported as unknown whatever it
        // holds.
        if (!known) Broken(key, "unknown setting");
        if (!value.is_string()) Broken(key, "must be text");
        keys.texts_[key] = value.get<std::string>();
    }
    return keys;
}

ServiceKeys ServiceKeys::Current() { return Load(engine::Runtime::Current().GetContent()); }

std::string ServiceKeys::Text(std::string_view key) const {
    const auto it = texts_.find(key);
    // An absent key and one set to empty text look the same to the caller.
    return it == texts_.end() ? std::string() : it->second;
}

}  // namespace services
