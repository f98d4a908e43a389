/*
 * Looks up service keys in a JSON config file, giving an empty string for whatever is not
 * configured.
 */
#include "Scripts/Utils/GameConst.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/runtime/Runtime.h"

namespace {
std::string Setting(const char* key) {
    auto& content = engine::Runtime::Current().GetContent();
    const char* file = "config/service-keys.json";
    if (!content.Exists(file)) return "";
    const auto& doc = content.ReadJson(file);
    // contains must come first: indexing a const JSON object with a missing key is undefined in
    // nlohmann. A value that is not a string, such as a number, also gives an empty string.
    return doc.contains(key) && doc[key].is_string() ? doc[key].get<std::string>() : "";
}
}  // namespace

std::string GameConst::AttributionAppKey() { return Setting("attributionAppKey"); }
std::string GameConst::UnusedAdNetworkKey() { return Setting("unusedAdNetworkKey"); }
