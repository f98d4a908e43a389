/*
 * Pulls remote switches from the service and writes them into the fields and statics the game
 * reads. Bindings() pairs each key with a typed pointer and serves both directions: StartAsync
 * turns the current values into service defaults, and ApplyAll writes fetched values back. Control
 * runs through callbacks, from SetDefaults to Fetch to Activate to FetchComplete, and each of
 * these steps first tests a Ref to the manager. The ReadInto overload picked by the pointer type
 * checks a value in full before touching its target, so a refused value leaves the old one in
 * place.
 */
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"

#include "Scripts/Data/GameData.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigParam.h"
#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "services/registry/ServiceRegistry.h"

using services::ConfigDefault;
using services::ConfigValue;

namespace {

using CooldownMap = OrderedDictionary<std::string, float>;
using OrderedJson = nlohmann::ordered_json;

// The order in which a fetched set is applied (not the order of registration).
constexpr const char* kApplyOrder[] = {
    RemoteConfigParam::AppOpenAds,
    RemoteConfigParam::FirstSessionAppOpenAds,
    RemoteConfigParam::AppResumeAds,
    RemoteConfigParam::ConfigMaxDaySendRevenue,
    RemoteConfigParam::MinValueRevenue,
    RemoteConfigParam::AdsEnabled,
    RemoteConfigParam::TryGetAOATime,
    RemoteConfigParam::GDPR,
    RemoteConfigParam::InterAdsCooldown,
    RemoteConfigParam::StopStartBannerAutoRefresh,
    RemoteConfigParam::DisableAdPlacements,
    RemoteConfigParam::InterAdsCooldownOverride,
    RemoteConfigParam::ShowChooseRole,
    RemoteConfigParam::EnableAurio,
    RemoteConfigParam::PlayerSpawnPointIndex,
    RemoteConfigParam::EnableRaycastInteract,
    RemoteConfigParam::EnableHandMovingAnim,
    RemoteConfigParam::ShowTutTapTargetIndicator,
    RemoteConfigParam::OnboardingIndex,
    RemoteConfigParam::LevelsGroupIndexAndroid,
    RemoteConfigParam::SwitchPrankBubbleIconToHand,
    RemoteConfigParam::NativeCloseDelay,
    RemoteConfigParam::NativeBannerRefreshInterval,
    RemoteConfigParam::UseCorvidNative,
    RemoteConfigParam::UseCorvidBanner,
    RemoteConfigParam::UseCorvidReward,
    RemoteConfigParam::UsePelicanReward,
    RemoteConfigParam::EnableBreakAdsInter,
    RemoteConfigParam::RandomizeCloseButtonPosition,
    RemoteConfigParam::TarnelNativeConfig,
};

// Without a precision, to_chars gives the shortest text that reads back as the same float, and 32
// characters are enough for it. It writes no terminator, so the string is built from the end
// pointer it returns.
std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The float as the double its shortest text names, so 0.1f is registered as 0.1.
double FloatAsDouble(float v) {
    // A plain cast would turn 0.1f into about 0.10000000149; going through the text "0.1" gives
    // the double nearest to 0.1.
    const std::string text = FloatText(v);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

// Whole numbers as integers, so the built-in map reads {"Idle":45}.
OrderedJson JsonNumber(float v) {
    // 45.0f becomes the integer 45, while 0.5f stays a fraction. The limit keeps the cast well
    // inside int64_t and also turns away infinity, which equals its own trunc.
    if (std::trunc(v) == v && std::abs(v) < 9e15f) return static_cast<int64_t>(v);
    return FloatAsDouble(v);
}

std::string JsonText(const std::vector<std::string>& list) { return OrderedJson(list).dump(); }

// OrderedJson keeps insertion order, so the text lists the keys in the map's own order. Starting
// from object() makes an empty map read {} instead of null.
std::string JsonText(const CooldownMap& map) {
    OrderedJson obj = OrderedJson::object();
    for (const auto& [key, value] : map) obj[key] = JsonNumber(value);
    return obj.dump();
}

std::string TimeText(engine::TimePoint t) {
    using namespace std::chrono;
    // Floor rather than truncation, so a time before 1970 still falls on the right day with a time
    // of day that is not negative.
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<seconds>(t - day)};
    // A four-digit year gives 23 characters, and snprintf would cut a longer text rather than
    // overrun the buffer.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return buf;
}

// One overload for each alternative of Target, picked by std::visit in StartAsync. Lists and maps
// travel as JSON text, the form their ReadInto overloads parse back. A new target type needs both
// a DefaultOf and a ReadInto, or the visits do not compile.
ConfigDefault DefaultOf(bool* v) { return *v; }
ConfigDefault DefaultOf(int* v) { return int64_t{*v}; }
ConfigDefault DefaultOf(float* v) { return FloatAsDouble(*v); }
ConfigDefault DefaultOf(std::string* v) { return *v; }
ConfigDefault DefaultOf(std::vector<std::string>* v) { return JsonText(*v); }
ConfigDefault DefaultOf(CooldownMap* v) { return JsonText(*v); }

// What reading one value for its target gave: the value's text once applied, or why not.
struct Reading {
    // Sets the log level in ApplyValue: info for Applied, warning for NoValue, error for Error.
    enum class Kind { Applied, NoValue, Error } kind = Kind::Applied;
    std::string text;
};

Reading Applied(std::string text) { return {Reading::Kind::Applied, std::move(text)}; }
Reading NoValue() { return {Reading::Kind::NoValue, ""}; }
Reading Error(std::string message) { return {Reading::Kind::Error, std::move(message)}; }

Reading ReadInto(const ConfigValue& value, bool* target) {
    std::string error;
    const std::optional<bool> b = value.AsBool(&error);
    // No result and no message is taken as an absent value; no result with a message is an error.
    // The overloads for numbers, lists and maps tell the two apart in the same way.
    if (!b) return error.empty() ? NoValue() : Error(error);
    *target = *b;
    return Applied(*b ? "true" : "false");
}

// Out-of-range numbers are refused rather than wrapped or made infinite.
Reading ReadInto(const ConfigValue& value, int* target) {
    std::string error;
    const std::optional<int64_t> n = value.AsLong(&error);
    if (!n) return error.empty() ? NoValue() : Error(error);
    // The value arrives with 64 bits, so 3000000000 can be read but is refused here; a bare cast
    // would make it -1294967296.
    if (*n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) {
        return Error("'" + value.text + "' is out of range");
    }
    *target = static_cast<int>(*n);
    return Applied(std::to_string(*target));
}

Reading ReadInto(const ConfigValue& value, float* target) {
    std::string error;
    const std::optional<double> d = value.AsDouble(&error);
    if (!d) return error.empty() ? NoValue() : Error(error);
    // For example, 1e39 fits a double but lies above the float limit of about 3.4e38.
    if (std::abs(*d) > std::numeric_limits<float>::max()) return Error("'" + value.text + "' is out of range");
    *target = static_cast<float>(*d);
    return Applied(FloatText(*target));
}

Reading ReadInto(const ConfigValue& value, std::string* target) {
    // Presence is the only test: unlike ParseJson, this overload does not itself turn away empty
    // text.
    if (!value.HasValue()) return NoValue();
    *target = value.AsString();
    return Applied(*target);
}

// The value's JSON, or no value for an absent, empty or null one.
std::optional<OrderedJson> ParseJson(const ConfigValue& value, std::string& error) {
    // An empty optional has two meanings, told apart by the error text: it stays untouched when
    // there is no value and is filled when the text is not JSON.
    if (!value.HasValue() || value.text.empty()) return std::nullopt;
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value to
    // test for.
    OrderedJson doc = OrderedJson::parse(value.text, nullptr, false);
    if (doc.is_discarded()) {
        error = "'" + value.text + "' is not valid JSON";
        return std::nullopt;
    }
    if (doc.is_null()) return std::nullopt;
    return doc;
}

Reading ReadInto(const ConfigValue& value, std::vector<std::string>* target) {
    std::string error;
    const std::optional<OrderedJson> doc = ParseJson(value, error);
    if (!doc) return error.empty() ? NoValue() : Error(error);
    if (!doc->is_array()) return Error("'" + value.text + "' is not a list of texts");
    // Built aside and moved in only after every item has passed: ["a", 1] is refused whole and the
    // target keeps its old list.
    std::vector<std::string> list;
    for (const auto& item : *doc) {
        if (!item.is_string()) return Error("'" + value.text + "' is not a list of texts");
        list.push_back(item.get<std::string>());
    }
    *target = std::move(list);
    return Applied(JsonText(*target));
}

Reading ReadInto(const ConfigValue& value, CooldownMap* target) {
    std::string error;
    const std::optional<OrderedJson> doc = ParseJson(value, error);
    if (!doc) return error.empty() ? NoValue() : Error(error);
    if (!doc->is_object()) return Error("'" + value.text + "' is not an object of numbers");
    // The finished map replaces the old one rather than merging with it, so a fetched {"Shop":30}
    // also removes the built-in "Idle" entry.
    CooldownMap map;
    for (const auto& [key, item] : doc->items()) {
        // The range is tested on the double, before the value is narrowed to float. One bad entry
        // refuses the whole object.
        if (!item.is_number() || std::abs(item.get<double>()) > std::numeric_limits<float>::max()) {
            return Error("'" + value.text + "' is not an object of numbers");
        }
        map.Set(key, item.get<float>());
    }
    *target = std::move(map);
    return Applied(JsonText(*target));
}

}  // namespace

// Static because it runs as a member initialiser, while the manager is still being built.
OrderedDictionary<std::string, float> RemoteConfigManager::DefaultInterCooldownOverrideMap() {
    CooldownMap map;
    map.Set("Idle", 45);
    return map;
}

int& RemoteConfigManager::PlayerSpawnPointIndex() {
    // Calling an empty std::function throws, so the hook is tested before it is asked. It is asked
    // again on each call, so the result follows the save if its setting moves.
    if (savedPlayerSpawnPointIndex) {
        if (int* saved = savedPlayerSpawnPointIndex()) return *saved;
    }
    return unsavedPlayerSpawnPointIndex;
}

// These values repeat the initialisers in the header, and the two must change together. Instance
// fields such as shouldShowAds and interCooldown are left alone, and so is the
// savedPlayerSpawnPointIndex hook.
void RemoteConfigManager::ResetStatics() {
    enableRaycastInteract = true;
    enableHandMovingAnim = true;
    showTutTapTargetIndicator = false;
    onboardingIndex = 0;
    levelGroupIndexAndroid = 0;
    enableGdpr = true;
    shouldShowOpenAds = true;
    shouldShowOpenAdsFirstSession = true;
    shouldShowResumeAds = true;
    tryGetAoaTime = -1;
    canStopAutoRefresh = true;
    enableAds = true;
    switchBubbleIconToHand = false;
    nativeCloseDelay = 3;
    nativeBannerRefreshInterval = 10;
    useCorvidNative = true;
    useCorvidBanner = false;
    useCorvidReward = false;
    usePelicanReward = false;
    enableBreakAdsInter = false;
    randomizeCloseButtonPosition = false;
    nativeConfig.clear();
}

std::vector<RemoteConfigManager::Binding> RemoteConfigManager::Bindings() {
    using P = RemoteConfigParam;
    // The entries hold raw pointers into this manager, the statics and perhaps the save, so the
    // list is built afresh for each use and should not be kept. Only the spawn point has limits of
    // its own; the other int targets accept the full int range.
    return {
        {P::MinValueRevenue, &minValueRevenue},
        {P::ConfigMaxDaySendRevenue, &configMaxDaySendRevenue},
        {P::AdsEnabled, &shouldShowAds},
        {P::GDPR, &enableGdpr},
        {P::AppOpenAds, &shouldShowOpenAds},
        {P::FirstSessionAppOpenAds, &shouldShowOpenAdsFirstSession},
        {P::AppResumeAds, &shouldShowResumeAds},
        {P::TryGetAOATime, &tryGetAoaTime},
        {P::InterAdsCooldown, &interCooldown},
        {P::StopStartBannerAutoRefresh, &canStopAutoRefresh},
        {P::DisableAdPlacements, &disableAdPlacements},
        {P::InterAdsCooldownOverride, &interCooldownOverrideMap},
        {P::ShowChooseRole, &showChooseRole},
        {P::EnableAurio, &enableAds},
        {P::PlayerSpawnPointIndex, &PlayerSpawnPointIndex(), 0, GameData::SettingData::kMaxSpawnPointIndex},
        {P::EnableRaycastInteract, &enableRaycastInteract},
        {P::EnableHandMovingAnim, &enableHandMovingAnim},
        {P::ShowTutTapTargetIndicator, &showTutTapTargetIndicator},
        {P::OnboardingIndex, &onboardingIndex},
        {P::LevelsGroupIndexAndroid, &levelGroupIndexAndroid},
        {P::SwitchPrankBubbleIconToHand, &switchBubbleIconToHand},
        {P::NativeCloseDelay, &nativeCloseDelay},
        {P::NativeBannerRefreshInterval, &nativeBannerRefreshInterval},
        {P::UseCorvidNative, &useCorvidNative},
        {P::UseCorvidBanner, &useCorvidBanner},
        {P::UseCorvidReward, &useCorvidReward},
        {P::UsePelicanReward, &usePelicanReward},
        {P::EnableBreakAdsInter, &enableBreakAdsInter},
        {P::RandomizeCloseButtonPosition, &randomizeCloseButtonPosition},
        {P::TarnelNativeConfig, &nativeConfig},
    };
}

services::RemoteConfigClient& RemoteConfigManager::Client() {
    return services::ServiceRegistry::Current().RemoteConfig();
}

void RemoteConfigManager::StartAsync() {
    if (_started) return;
    _started = true;
    // The defaults are the values held at this moment, so a spawn point already in the save
    // becomes the default for its key.
    services::ConfigDefaults defaults;
    for (const Binding& b : Bindings()) {
        defaults.emplace_back(b.key, std::visit([](auto* target) { return DefaultOf(target); }, b.target));
    }
    engine::Ref<RemoteConfigManager> self = this;
    // The result is not looked at, so the fetch does not depend on how registering the defaults
    // ended.
    Client().SetDefaults(defaults).Then([self](const services::TaskResult&) {
        if (self) self->FetchDataAsync();
    });
}

void RemoteConfigManager::FetchDataAsync() {
    engine::Ref<RemoteConfigManager> self = this;
    // The result is ignored here because OnFetched judges the fetch by LastFetchInfo.
    Client().Fetch(std::chrono::seconds(0)).Then([self](const services::TaskResult&) {
        if (self) self->OnFetched();
    });
}

void RemoteConfigManager::OnFetched() {
    // Without a successful fetch the chain ends here: the switches keep their values, isReady
    // stays false and no event is raised.
    if (Client().LastFetchInfo().status != services::FetchStatus::Success) return;
    engine::Ref<RemoteConfigManager> self = this;
    Client().Activate().Then([self](const services::TaskResult& task) {
        if (self) self->FetchComplete(task);
    });
}

void RemoteConfigManager::FetchComplete(const services::TaskResult& task) {
    // This status is the outcome of Activate; the fetch itself is looked at further down.
    switch (task.status) {
        case services::TaskStatus::Canceled:
            engine::Log::Warning("[RemoteConfig] Fetch canceled.");
            break;
        case services::TaskStatus::Failed:
            engine::Log::Warning("[RemoteConfig] Fetch encountered an error.");
            break;
        case services::TaskStatus::Completed:
            engine::Log::Info("[RemoteConfig] Fetch completed successfully!");
            // The order matters to listeners: the values are written before the event, so handlers
            // read the new ones, while isReady turns true only after the handlers have run.
            // Without a hub the event is skipped, but isReady is still set.
            ApplyAll();
            if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onRemoteConfigFetched.Invoke();
            isReady = true;
            break;
    }

    // Reached after every outcome above, a cancelled or failed activation included. This part
    // applies no values to the game's switches.
    const services::FetchInfo info = Client().LastFetchInfo();
    switch (info.status) {
        case services::FetchStatus::Pending:
            engine::Log::Info("[RemoteConfig] Latest Fetch call still pending.");
            return;
        case services::FetchStatus::Failure:
            if (info.failure == services::FetchFailure::Throttled) {
                engine::Log::Warning("[RemoteConfig] Fetch throttled until " + TimeText(info.throttledEnd));
            } else if (info.failure == services::FetchFailure::Error) {
                engine::Log::Warning("[RemoteConfig] Fetch failed for unknown reason");
            }
            return;
        case services::FetchStatus::Success:
            // The fetch time is copied into the callback because info is a local that may be gone
            // when it runs. The callback only logs, so it needs no Ref to the manager.
            Client().Activate().Then([fetchTime = info.fetchTime](const services::TaskResult&) {
                engine::Log::Info("[RemoteConfig] Remote data loaded and ready (last fetch time " +
                                  TimeText(fetchTime) + ").");
            });
            return;
    }
}

void RemoteConfigManager::ApplyAll() {
    const std::vector<Binding> bindings = Bindings();
    // The outer loop runs over the order table, so that table and not the registration list
    // decides which value is written first. A key found in only one of the two is passed over
    // without a message.
    for (const char* key : kApplyOrder) {
        for (const Binding& b : bindings) {
            // Compared as text; == on two plain char pointers would compare addresses.
            if (std::string_view(b.key) == key) ApplyValue(b);
        }
    }
}

void RemoteConfigManager::ApplyValue(const Binding& binding) {
    const std::string key = binding.key;
    const ConfigValue value = Client().GetValue(key);
    Reading r;
    // Only int bindings carry limits, so the other types go straight to their overload. get_if
    // yields a pointer to the stored int*, hence the double dereference.
    if (int* const* target = std::get_if<int*>(&binding.target)) {
        // Read aside first, so a value out of the binding's range never reaches the target.
        int read = **target;
        r = ReadInto(value, &read);
        // A PlayerSpawnPointIndex of -1 reads well as an int but lies below its lower limit of 0,
        // so Applied becomes an Error and the current index stays.
        if (r.kind == Reading::Kind::Applied && (read < binding.lo || read > binding.hi)) {
            r = Error("'" + value.text + "' is out of range (" + std::to_string(binding.lo) + " to " +
                      std::to_string(binding.hi) + ")");
        } else if (r.kind == Reading::Kind::Applied) {
            **target = read;
        }
    } else {
        r = std::visit([&value](auto* target) { return ReadInto(value, target); }, binding.target);
    }
    // A missing or refused value is only logged, so ApplyAll goes on to the next key.
    switch (r.kind) {
        case Reading::Kind::Applied:
            engine::Log::Info("[RemoteConfig] " + key + " = " + r.text);
            break;
        case Reading::Kind::NoValue:
            engine::Log::Warning("[RemoteConfig] " + key + " has null or unsupported value");
            break;
        case Reading::Kind::Error:
            engine::Log::Error("[RemoteConfig] Error applying value for key " + key + ": " + r.text);
            break;
    }
}

void RemoteConfigManager::Describe(engine::Fields<RemoteConfigManager>& f) {
    // The one field given to the engine's field list; the other switches start from their
    // initialisers.
    f("showChooseRole", &RemoteConfigManager::showChooseRole);
}

ENGINE_REGISTER(RemoteConfigManager);
